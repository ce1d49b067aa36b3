#pragma once
// How the d-pad maps to selecting and rolling the groups of a slot lock.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

enum class SlotPuzzleType : int32_t {
    Horizontal = 0,
    Vertical = 1,
    CampingBoxSP = 2,
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::SlotPuzzleType> {
    using enum Tarn::Puzzles::SlotPuzzleType;
    static constexpr EnumEntry<Tarn::Puzzles::SlotPuzzleType> entries[] = {
        {"Horizontal", Horizontal}, {"Vertical", Vertical}, {"CampingBoxSP", CampingBoxSP}};
};
}  // namespace Engine
