/*
 * Backs each puzzle row's choice of input raycasters with an integer bit set, which operators
 * combine and test and the reflection table names.
 */
#pragma once
// Which raycasters a puzzle needs once it has entered (a bit set).
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

enum class PuzzleFeatureFlag : int32_t {
    None = 0,
    UIRaycast = 1,
    Physic2DRaycast = 2,
};

constexpr PuzzleFeatureFlag operator|(PuzzleFeatureFlag a, PuzzleFeatureFlag b) {
    return static_cast<PuzzleFeatureFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// True if the two share a bit: a set of 3 (1 | 2) tested for 2 gives true. Testing for None gives
// false, whatever the set.
constexpr bool HasFlag(PuzzleFeatureFlag set, PuzzleFeatureFlag flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::PuzzleFeatureFlag> {
    using enum Tarn::Puzzles::PuzzleFeatureFlag;
    static constexpr EnumEntry<Tarn::Puzzles::PuzzleFeatureFlag> entries[] = {
        {"None", None}, {"UIRaycast", UIRaycast}, {"Physic2DRaycast", Physic2DRaycast}};
};
}  // namespace Engine
