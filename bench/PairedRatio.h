#pragma once
// A benchmark's ratio against its baseline, measured in the same process so that every run (also
// each one of --benchmark_repetitions) prints it: batches of the subject and of the baseline are
// timed in turns, so load on a shared machine falls on both alike, and the medians are compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace Bench {

struct Paired {
    double subjectSeconds = 0;   // median time of one subject call
    double baselineSeconds = 0;  // median time of one baseline call
    double Ratio() const { return baselineSeconds > 0 ? subjectSeconds / baselineSeconds : 0; }
};

namespace Detail {
// Seconds on a clock: wall time, or the CPU time of the process (kernel time included; the
// benchmarks run on one thread).
struct WallClock {
    static double Now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};
struct CpuClock {
    static double Now() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
};

template <class Clock = WallClock, class F>
double TimeCalls(F& call, long n) {
    const double t0 = Clock::Now();
    for (long i = 0; i < n; ++i) call();
    return Clock::Now() - t0;
}

// Calls per batch so that one batch lasts about `seconds`.
template <class Clock = WallClock, class F>
long BatchSize(F& call, double seconds) {
    long n = 1;
    while (n < (1L << 30)) {
        double s = TimeCalls<Clock>(call, n);
        if (s >= seconds) break;
        n = s > seconds / 64 ? static_cast<long>(static_cast<double>(n) * seconds / s) + 1 : n * 8;
    }
    return n;
}

inline double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}
}  // namespace Detail

// Times `subject` and `baseline` (callables taking no arguments) in alternating batches, on
// the wall clock or (Detail::CpuClock) in CPU time.
template <class Clock = Detail::WallClock, class S, class B>
Paired Measure(S&& subject, B&& baseline, int batches = 9, double batchSeconds = 2e-3) {
    long ns = Detail::BatchSize<Clock>(subject, batchSeconds);
    long nb = Detail::BatchSize<Clock>(baseline, batchSeconds);
    std::vector<double> s, b;
    for (int i = 0; i < batches; ++i) {
        s.push_back(Detail::TimeCalls<Clock>(subject, ns) / static_cast<double>(ns));
        b.push_back(Detail::TimeCalls<Clock>(baseline, nb) / static_cast<double>(nb));
    }
    return {Detail::Median(s), Detail::Median(b)};
}

// Reports a time ratio against its limit: "x_base" (subject time / baseline time), "limit", and
// "met" (1 when x_base <= limit).
inline void ReportTimeRatio(benchmark::State& state, const Paired& p, double limit) {
    double r = p.Ratio();
    state.counters["x_base"] = r;
    state.counters["limit"] = limit;
    state.counters["met"] = r <= limit ? 1 : 0;
}

// The same for CPU time, beside a wall-time ratio: "x_cpu", "cpu_limit" and "cpu_met".
inline void ReportCpuRatio(benchmark::State& state, const Paired& p, double limit) {
    double r = p.Ratio();
    state.counters["x_cpu"] = r;
    state.counters["cpu_limit"] = limit;
    state.counters["cpu_met"] = r <= limit ? 1 : 0;
}

// Reports a throughput share against its floor: "of_base" (baseline time / subject time, i.e. the
// subject's throughput as a share of the baseline's), "floor", and "met" (1 when of_base >= floor).
inline void ReportThroughputShare(benchmark::State& state, const Paired& p, double floor) {
    double share = p.subjectSeconds > 0 ? p.baselineSeconds / p.subjectSeconds : 0;
    state.counters["of_base"] = share;
    state.counters["floor"] = floor;
    state.counters["met"] = share >= floor ? 1 : 0;
}

}  // namespace Bench
