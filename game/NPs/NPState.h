/*
 * Gives each state of an interactive point a fixed number and, through EnumInfo, a name for
 * reflection. The enum and the entries table list the same states and must change together: a
 * state missing from the table would have no name there.
 */
#pragma once
// The runtime state of an interactive point: whether it shows and what a tap on it does.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn {

// The numbers are explicit and have gaps, such as 5 to 7 and 21 to 86 later values, so a state
// must not be used as an array index or counted through.
enum class NPState : int32_t {
    Hidden = 0,
    OS = 2,
    Puzzle_Current = 3,
    Puzzle_After = 4,
    Puzzle_Before = 5,
    Puzzle_Skip = 7,
    Talk = 11,
    Transfer = 20,
    Flag = 21,
    Completed = 99,
    Unknown = 100,
};

}  // namespace Tarn

namespace Engine {
// The specialization has to stand in the template's own namespace and be visible before the enum's
// info is first used.
template <>
struct EnumInfo<Tarn::NPState> {
    using enum Tarn::NPState;
    static constexpr EnumEntry<Tarn::NPState> entries[] = {{"Hidden", Hidden},
                                                           {"OS", OS},
                                                           {"Puzzle_Current", Puzzle_Current},
                                                           {"Puzzle_After", Puzzle_After},
                                                           {"Puzzle_Before", Puzzle_Before},
                                                           {"Puzzle_Skip", Puzzle_Skip},
                                                           {"Talk", Talk},
                                                           {"Transfer", Transfer},
                                                           {"Flag", Flag},
                                                           {"Completed", Completed},
                                                           {"Unknown", Unknown}};
};
}  // namespace Engine
