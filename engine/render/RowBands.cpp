/*
 * Cuts a range of rows into bands and fills them on the calling thread together with pooled
 * workers. RunBands picks the number of bands and either calls the fill directly or hands a job to
 * the pool, one job at a time under g_runMutex. Inside the pool the caller and the workers draw
 * band indexes from one shared counter under m_mutex and let go of the lock while they fill. The
 * caller gets control back once every band has finished, so the fill object it passed by pointer
 * stays alive for the whole job.
 */
#include "engine/render/RowBands.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

namespace {

// The workers wait for a new job; a job's bands are handed out under the lock, one at a time,
// so a worker that wakes late never takes a band of a job it did not read.
class Pool {
public:
    // The flag is set under the lock so a worker about to sleep cannot miss it, and the joins
    // finish before the mutex and conditions the workers use are destroyed.
    ~Pool() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
    }

    void Run(int rows, int bands, void* fill, void (*call)(void*, int, int)) {
        std::unique_lock lock(m_mutex);
        while (static_cast<int>(m_threads.size()) < bands - 1) m_threads.emplace_back([this] { Work(); });
        m_fill = fill;
        m_call = call;
        m_rows = rows;
        m_bands = bands;
        m_next = 0;
        // Counts bands not yet finished, while m_next counts bands handed out; a band can be taken
        // and still be running.
        m_remaining = bands;
        ++m_generation;
        lock.unlock();
        m_wake.notify_all();
        lock.lock();
        // The caller takes bands as well, so the job gets done even if no worker wakes in time.
        TakeBands(lock, m_generation);
        m_done.wait(lock, [this] { return m_remaining == 0; });
    }

private:
    void Work() {
        std::unique_lock lock(m_mutex);
        unsigned long seen = m_generation;
        for (;;) {
            // The generation is compared as well as waited on, so a spurious wake-up goes back to
            // sleep.
            m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
            if (m_stop) return;
            seen = m_generation;
            TakeBands(lock, seen);
        }
    }

    // Runs bands of the job `generation` while it has some left; called with the lock held.
    void TakeBands(std::unique_lock<std::mutex>& lock, unsigned long generation) {
        while (m_generation == generation && m_next < m_bands) {
            const int index = m_next++;
            int first = 0, end = 0;
            RowBands::BandRows(m_rows, m_bands, index, first, end);
            // The job's fields are copied while the lock is still held, because the fill below
            // runs without it.
            void* fill = m_fill;
            auto call = m_call;
            lock.unlock();
            t_inBand = true;
            call(fill, first, end);
            t_inBand = false;
            lock.lock();
            if (--m_remaining == 0) m_done.notify_one();
        }
    }

public:
    static thread_local bool t_inBand;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_threads;
    bool m_stop = false;
    unsigned long m_generation = 0;
    void* m_fill = nullptr;
    void (*m_call)(void*, int, int) = nullptr;
    int m_rows = 0, m_bands = 0, m_next = 0, m_remaining = 0;
};

thread_local bool Pool::t_inBand = false;

Pool& ThePool() {
    static Pool pool;
    return pool;
}

int DefaultCount() {
    // The library may report 0 when it cannot tell; the clamp turns that into one band.
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, static_cast<unsigned>(RowBands::kMaxBands)));
}

std::atomic<int> g_count{0};  // 0: not chosen yet
std::mutex g_runMutex;        // one frame's bands at a time

}  // namespace

int RowBands::count() {
    int n = g_count.load(std::memory_order_relaxed);
    return n > 0 ? n : DefaultCount();
}

void RowBands::SetCount(int bands) {
    g_count.store(std::clamp(bands, 1, kMaxBands), std::memory_order_relaxed);
}

void RowBands::BandRows(int rows, int bands, int index, int& first, int& end) {
    // Each end uses the same formula as the next band's start, so bands meet without gaps or
    // overlap: 10 rows in 4 bands give 0-2, 2-5, 5-7 and 7-10, ends excluded. The product is taken
    // in 64 bits so it cannot overflow int.
    first = static_cast<int>(static_cast<long long>(rows) * index / bands);
    end = static_cast<int>(static_cast<long long>(rows) * (index + 1) / bands);
}

void RowBands::RunBands(int rows, int minRows, void* fill, Call call) {
    if (rows <= 0) return;
    // With a count of 4, 40 rows at 16 a band give 40 / 16 = 2 bands; the inner max keeps a
    // minRows of 0 from dividing by zero.
    const int bands = std::min(count(), std::max(1, rows / std::max(1, minRows)));
    // A fill that asks for bands again must not reach g_runMutex, which the outer run holds until
    // all its bands are done: it would wait for itself.
    if (bands <= 1 || Pool::t_inBand) {
        call(fill, 0, rows);
        return;
    }
    std::lock_guard lock(g_runMutex);
    ThePool().Run(rows, bands, fill, call);
}

}  // namespace Engine
