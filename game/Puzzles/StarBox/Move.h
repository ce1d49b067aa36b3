#pragma once
// A stored move of the star box: a quarter turn either way, or a command to one of four sticks.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles::StarBox {

enum class Move : int32_t {
    RotateClockWise = 0,
    RotateCounterClockWise = 1,
    Pull1 = 2,
    Pull2 = 3,
    Pull3 = 4,
    Pull4 = 5,
};

}  // namespace Tarn::Puzzles::StarBox

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::StarBox::Move> {
    using enum Tarn::Puzzles::StarBox::Move;
    static constexpr EnumEntry<Tarn::Puzzles::StarBox::Move> entries[] = {
        {"RotateClockWise", RotateClockWise},
        {"RotateCounterClockWise", RotateCounterClockWise},
        {"Pull1", Pull1},
        {"Pull2", Pull2},
        {"Pull3", Pull3},
        {"Pull4", Pull4}};
};
}  // namespace Engine
