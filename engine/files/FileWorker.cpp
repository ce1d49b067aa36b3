/*
 * Runs posted jobs in the background on two threads, one for general jobs and one for flushes,
 * each with its own queue. Post queues a job and starts the thread on first use, Run takes jobs in
 * order and counts them off, and Drain sleeps until that count reaches zero. The public functions
 * only choose a lane; TheWorker supplies that lane's worker for the current process.
 */
#include "engine/files/FileWorker.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

class Worker {
public:
    Worker() : m_owner(::getpid()) {}
    ~Worker() {
        {
            // Set under the mutex, so Run cannot miss the change between testing its condition and
            // going to sleep.
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    pid_t owner() const { return m_owner; }

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
            ++m_pending;
            // Checked under the lock, so two first posts cannot both start a thread.
            if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_all();
    }

    void Drain() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_pending == 0; });
    }

    int Pending() {
        std::lock_guard lock(m_mutex);
        return m_pending;
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty()) return;  // stopping, and everything posted has run
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Unlocked while the job runs, so other threads can post without waiting and the job
            // itself may post more.
            lock.unlock();
            job();
            // Destroys what the job captured before it is counted as done, so Drain returns only
            // after those captures are released.
            job = nullptr;
            lock.lock();
            if (--m_pending == 0) m_idle.notify_all();
        }
    }

    const pid_t m_owner;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<std::function<void()>> m_jobs;
    // Queued jobs plus the running one: with one running and two waiting it is 3. An empty queue
    // alone does not mean idle.
    int m_pending = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

// A worker of this process. A forked child's copy of the parent's worker has no thread and
// possibly a held lock, so the child leaves it alone and makes its own.
template <int Lane>
Worker& TheWorker() {
    static Worker* worker = new Worker;
    static struct Joiner {
        ~Joiner() {
            // A forked child that never asked for a worker still holds the parent's copy here and
            // must not join it.
            if (worker->owner() == ::getpid()) delete worker;
        }
    } joiner;
    if (worker->owner() != ::getpid()) worker = new Worker;
    return *worker;
}
constexpr int kJobs = 0;
constexpr int kFlushes = 1;

}  // namespace

void FileWorker::Post(std::function<void()> job) {
    TheWorker<kJobs>().Post(std::move(job));
}

void FileWorker::Drain() {
    TheWorker<kJobs>().Drain();
}

int FileWorker::Pending() {
    return TheWorker<kJobs>().Pending();
}

void FileWorker::PostFlush(std::function<void()> job) {
    TheWorker<kFlushes>().Post(std::move(job));
}

void FileWorker::DrainFlushes() {
    TheWorker<kFlushes>().Drain();
}

}  // namespace Engine
