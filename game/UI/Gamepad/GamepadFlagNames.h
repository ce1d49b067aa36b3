#pragma once
// Boolean rows of the puzzle-state table that gate gamepad hints; each member's name is a row
// key. The table creates one false row per member at every rebuild.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

enum class GamepadFlagNames : int32_t {
    Gamepad_CameraRotate = 0,
    Gamepad_Zoom = 1,
    Gamepad_Back = 2,
    Gamepad_Item = 3,
    Gamepad_Camera = 4,
    Gamepad_Puzzle_bbqKey = 5,
    Gamepad_Puzzle_hanoiTowerFin = 6,
    Gamepad_Puzzle_Hammock_UseItem = 7,
    Gamepad_Puzzle_Relic_OpenBook = 8,
    Gamepad_Is_Chapter1 = 9,
    Gamepad_HasEasterEgg = 10,
    Gamepad_PhotoCollection = 11,
    Gamepad_PhotoShutterEnabled = 12,
    Gamepad_IsLandscapePhoto = 13,
};

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::GamepadFlagNames> {
    using enum Tarn::UI::GamepadFlagNames;
    static constexpr EnumEntry<Tarn::UI::GamepadFlagNames> entries[] = {
        {"Gamepad_CameraRotate", Gamepad_CameraRotate},
        {"Gamepad_Zoom", Gamepad_Zoom},
        {"Gamepad_Back", Gamepad_Back},
        {"Gamepad_Item", Gamepad_Item},
        {"Gamepad_Camera", Gamepad_Camera},
        {"Gamepad_Puzzle_bbqKey", Gamepad_Puzzle_bbqKey},
        {"Gamepad_Puzzle_hanoiTowerFin", Gamepad_Puzzle_hanoiTowerFin},
        {"Gamepad_Puzzle_Hammock_UseItem", Gamepad_Puzzle_Hammock_UseItem},
        {"Gamepad_Puzzle_Relic_OpenBook", Gamepad_Puzzle_Relic_OpenBook},
        {"Gamepad_Is_Chapter1", Gamepad_Is_Chapter1},
        {"Gamepad_HasEasterEgg", Gamepad_HasEasterEgg},
        {"Gamepad_PhotoCollection", Gamepad_PhotoCollection},
        {"Gamepad_PhotoShutterEnabled", Gamepad_PhotoShutterEnabled},
        {"Gamepad_IsLandscapePhoto", Gamepad_IsLandscapePhoto},
    };
};
}  // namespace Engine
