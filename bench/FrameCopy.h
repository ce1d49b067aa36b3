#pragma once
// The plain baseline of the frame benchmarks: a frame's pixels copied to another with memcpy, the
// physical cost of writing every pixel of a frame once.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace TarnBench {

struct FrameCopy {
    std::vector<uint32_t> from, to;
    FrameCopy(int width, int height)
        : from(static_cast<size_t>(width) * static_cast<size_t>(height), 0x11223344u), to(from.size()) {}
    void operator()() {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
};

}  // namespace TarnBench
