#pragma once
// The plain baseline of the frame benchmarks: every pixel of a frame read and written to another,
// through an opaque key so the compiler cannot turn the loop into one memcpy.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TarnBench {

struct FrameCopy {
    std::vector<uint32_t> from, to;
    uint32_t key = 0;
    FrameCopy(int width, int height)
        : from(static_cast<size_t>(width) * static_cast<size_t>(height), 0x11223344u), to(from.size()) {
        benchmark::DoNotOptimize(key);
    }
    void operator()() {
        const uint32_t k = key;
        for (size_t i = 0; i < from.size(); ++i) to[i] = from[i] ^ k;
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
};

}  // namespace TarnBench
