/*
 * Gives four presentation kinds fixed numbers and lists them by name for the engine's enum
 * reflection, so a new kind needs both an enumerator and an entry in the table.
 */
#pragma once
// How a puzzle is presented.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

enum class PuzzleType : int32_t {
    Normal = 0,
    No_Background = 1,
    Photography = 2,
    UI_Puzzle = 99,
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::PuzzleType> {
    using enum Tarn::Puzzles::PuzzleType;
    static constexpr EnumEntry<Tarn::Puzzles::PuzzleType> entries[] = {
        {"Normal", Normal},
        {"No_Background", No_Background},
        {"Photography", Photography},
        {"UI_Puzzle", UI_Puzzle},
    };
};
}  // namespace Engine
