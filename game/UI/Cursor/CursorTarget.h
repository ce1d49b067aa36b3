/*
 * Gives each cursor shape a fixed number and pairs it with its name in a table for the engine's
 * reflection. Hoverable objects answer with these values, and cursor pictures list the ones they
 * serve.
 */
#pragma once
// The software cursor's shapes.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

// The numbers are explicit, with gaps between the prefix groups, so a shape can be added to a
// group without moving the others. Renumbering would change the meaning of any value kept as a
// plain integer.
enum class CursorTarget : int32_t {
    Unknown = 0,
    NPO_Eye = 10,
    NPO_Grab = 11,
    NPO_Finger = 12,
    NPO_Check = 13,
    NPO_Arrow = 14,
    NPO_Move = 15,
    Closeup_Check = 20,
    Puzzle_Grab = 30,
    Puzzle_Finger = 31,
    Puzzle_Return = 32,
    Puzzle_LeftHand = 33,
    Puzzle_RightHand = 34,
    Puzzle_Check = 35,
    Puzzle_Eye = 36,
    Puzzle_Scissor = 37,
    UI_Finger = 40,
    UI_Cross = 41,
    UI_Grab = 42,
    UI_HyperLink = 43,
    UI_Check = 44,
    Talk_Chat = 60,
    Hide = 99,
};

}  // namespace Tarn::UI

namespace Engine {
// This list is maintained by hand beside the enum: a new enumerator has no entry here until one is
// added.
template <>
struct EnumInfo<Tarn::UI::CursorTarget> {
    using enum Tarn::UI::CursorTarget;
    static constexpr EnumEntry<Tarn::UI::CursorTarget> entries[] = {
        {"Unknown", Unknown},
        {"NPO_Eye", NPO_Eye},
        {"NPO_Grab", NPO_Grab},
        {"NPO_Finger", NPO_Finger},
        {"NPO_Check", NPO_Check},
        {"NPO_Arrow", NPO_Arrow},
        {"NPO_Move", NPO_Move},
        {"Closeup_Check", Closeup_Check},
        {"Puzzle_Grab", Puzzle_Grab},
        {"Puzzle_Finger", Puzzle_Finger},
        {"Puzzle_Return", Puzzle_Return},
        {"Puzzle_LeftHand", Puzzle_LeftHand},
        {"Puzzle_RightHand", Puzzle_RightHand},
        {"Puzzle_Check", Puzzle_Check},
        {"Puzzle_Eye", Puzzle_Eye},
        {"Puzzle_Scissor", Puzzle_Scissor},
        {"UI_Finger", UI_Finger},
        {"UI_Cross", UI_Cross},
        {"UI_Grab", UI_Grab},
        {"UI_HyperLink", UI_HyperLink},
        {"UI_Check", UI_Check},
        {"Talk_Chat", Talk_Chat},
        {"Hide", Hide},
    };
};
}  // namespace Engine
