#pragma once
// A guard for a test whose fault would hang or eat the machine's memory: while it stands, the
// process may allocate at most `memory` bytes more than it had (further allocations fail, as
// std::bad_alloc or the sanitizer's out-of-memory report), and a watchdog ends the whole binary
// with a line naming the test once `seconds` have passed. Either way the run fails at once
// instead of hanging.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace TarnTest {

class FailFast {
public:
    explicit FailFast(int seconds = 20, unsigned long long memory = 1ull << 30) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        m_name = test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("a test");
        m_limited = getrlimit(RLIMIT_DATA, &m_saved) == 0;
        if (m_limited) {
            rlimit capped = m_saved;
            const unsigned long long wanted = DataInUse() + memory;
            if (capped.rlim_cur == RLIM_INFINITY || capped.rlim_cur > wanted) capped.rlim_cur = wanted;
            m_limited = setrlimit(RLIMIT_DATA, &capped) == 0;
        }
        m_watchdog = std::thread([this, seconds] {
            std::unique_lock lock(m_mutex);
            if (m_cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; })) return;
            std::fprintf(stderr, "%s is still running after %d s: stopped.\n", m_name.c_str(), seconds);
            std::fflush(stderr);
            std::_Exit(124);
        });
    }
    ~FailFast() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_watchdog.join();
        if (m_limited) setrlimit(RLIMIT_DATA, &m_saved);
    }
    FailFast(const FailFast&) = delete;
    FailFast& operator=(const FailFast&) = delete;

private:
    // The process's data segment and private mappings now, as RLIMIT_DATA counts them (the
    // sanitizers' shadow memory included).
    static unsigned long long DataInUse() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmData:", 0) == 0) return std::strtoull(line.c_str() + 7, nullptr, 10) * 1024;
        return 0;
    }

    std::string m_name;
    rlimit m_saved{};
    bool m_limited = false;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_watchdog;
};

}  // namespace TarnTest
