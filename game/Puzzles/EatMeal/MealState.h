#pragma once
// How far a dish has been eaten; the puzzle-state table keeps it by member name.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

enum class MealState : int32_t {
    Original = 0,
    Half = 1,
    Half2 = 2,
    Eaten = 3,
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::MealState> {
    using enum Tarn::Puzzles::MealState;
    static constexpr EnumEntry<Tarn::Puzzles::MealState> entries[] = {
        {"Original", Original}, {"Half", Half}, {"Half2", Half2}, {"Eaten", Eaten}};
};
}  // namespace Engine
