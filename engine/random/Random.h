#pragma once
// The process-wide random generator (xorshift128). Deterministic: the same seed gives the same
// draws on every run and platform. Starts from seed 0 until InitState is called.
#include <cstdint>

namespace Engine {

class Random {
public:
    static void InitState(int32_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when both are equal. With the bounds
    // reversed the draw lies in (maxExclusive, minInclusive].
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both included; bounds are taken as given (reversed bounds give a
    // value between them).
    static float Range(float min, float max);
    // Uniform in [0, 1], both included.
    static float value();

    // The raw generator state, for saving and restoring a sequence.
    struct State {
        uint32_t s0, s1, s2, s3;
        friend bool operator==(const State&, const State&) = default;
    };
    static State state();
    static void SetState(State s);
};

}  // namespace Engine
