#pragma once
// The progress of one puzzle key. Unknown is only ever an answer for a key never set.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

enum class PuzzleState : int32_t {
    Before = 0,
    Current = 1,
    After = 2,
    Skip = 3,
    Unknown = 9,
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::PuzzleState> {
    using enum Tarn::Puzzles::PuzzleState;
    static constexpr EnumEntry<Tarn::Puzzles::PuzzleState> entries[] = {
        {"Before", Before}, {"Current", Current}, {"After", After}, {"Skip", Skip}, {"Unknown", Unknown},
    };
};
}  // namespace Engine
