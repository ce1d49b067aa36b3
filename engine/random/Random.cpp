/*
 * Produces a repeatable sequence of 32-bit numbers from one shared four-word state and maps them
 * to int and float ranges. The draws go through Next, which advances the state, so int and float
 * calls interleave in a single sequence. Replaying it needs the same calls in the same order.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/WorldReset.h"

namespace Engine {
namespace {

// The added 1 keeps the state from being all zero: seed 0 gives s1 = 1.
Random::State Seeded(int32_t seed) {
    Random::State s{};
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& G() {
    static Random::State state = Seeded(0);
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { state = Seeded(0); });
    return state;
}

uint32_t Next() {
    Random::State& s = G();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

// Uniform in [0, span) for 0 < span <= 2^32.
uint64_t Below(uint64_t span) {
    // Takes the high half of a 64-bit product: with span 10, the largest draw 0xFFFFFFFF gives 9.
    return (static_cast<uint64_t>(Next()) * span) >> 32;
}

}  // namespace

void Random::InitState(int32_t seed) {
    G() = Seeded(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Equal bounds consume no draw.
    if (minInclusive == maxExclusive) return minInclusive;
    if (minInclusive < maxExclusive) {
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
    }
    // Counts down from the first bound: Range(5, 2) has span 3 and gives 5, 4 or 3.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(minInclusive - static_cast<int64_t>(Below(span)));
}

float Random::value() {
    // Keeps 23 bits and divides by their maximum, so 1 can occur.
    return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
    float t = value();
    float v = std::lerp(min, max, t);
    // Keep rounding from stepping outside the bounds.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Random::State Random::state() {
    return G();
}

void Random::SetState(State s) {
    // An all-zero state would only ever yield zero.
    G() = (s.s0 | s.s1 | s.s2 | s.s3) ? s : Seeded(0);
}

}  // namespace Engine
