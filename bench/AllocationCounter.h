#pragma once
// Counts heap allocations of the benchmark program that includes it (once, in one file): the
// global operator new is replaced. Read g_allocations before and after the measured loop.
//
// To find where a steady loop still allocates, run the program with TARN_ALLOC_TRACE=N: while a
// Bench::AllocationTrace lives, the first N allocations print their call stacks to stderr
// (addresses; `addr2line -Cfipe <program>` turns them into functions and lines).
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

// The counting allocator pairs malloc with free; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline std::atomic<long> g_allocations{0};

namespace Bench {
namespace Detail {
inline std::atomic<long> g_tracesLeft{0};
inline thread_local bool t_tracing = false;

inline void TraceAllocation(std::size_t n) {
    if (t_tracing || g_tracesLeft.load(std::memory_order_relaxed) <= 0) return;
    t_tracing = true;
    if (g_tracesLeft.fetch_sub(1, std::memory_order_relaxed) > 0) {
        char line[64];
        const int len = std::snprintf(line, sizeof line, "-- allocation of %zu bytes\n", n);
        if (len > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(len));
        void* frames[24];
        backtrace_symbols_fd(frames, backtrace(frames, 24), STDERR_FILENO);
    }
    t_tracing = false;
}
}  // namespace Detail

// Arms the trace for its lifetime when TARN_ALLOC_TRACE names a count.
class AllocationTrace {
public:
    AllocationTrace() {
        const char* count = std::getenv("TARN_ALLOC_TRACE");
        if (!count) return;
        void* warm[1];
        backtrace(warm, 1);  // its first call loads the unwinder, which allocates
        Detail::g_tracesLeft.store(std::atol(count));
    }
    ~AllocationTrace() { Detail::g_tracesLeft.store(0); }
    AllocationTrace(const AllocationTrace&) = delete;
    AllocationTrace& operator=(const AllocationTrace&) = delete;
};

// The benchmark's own loop over `step`, traced, and its heap allocations per iteration.
template <class Step>
double AllocationsPerIteration(benchmark::State& state, Step&& step) {
    const long before = g_allocations.load();
    {
        AllocationTrace trace;
        for (auto _ : state) step();
    }
    return static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
}  // namespace Bench

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Bench::Detail::TraceAllocation(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
