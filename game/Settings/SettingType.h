/*
 * Numbers the kinds of table a key can come from and gives reflection code a name for each number.
 * The enum holds the values; the EnumInfo specialization below pairs each of them with its own
 * spelling as text, so the two lists have to change together.
 */
#pragma once
// Which table a key picker of the authoring tool offers keys from.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Settings {

// The values are written out and leave gaps, as between Photo at 15 and Chapter at 30, so a kind
// added in a gap shifts no existing number.
enum class SettingType : int32_t {
    GameFlow = 0,
    NPs = 1,
    NPC = 2,
    NPO = 3,
    Puzzle = 4,
    Photography = 5,
    Item = 6,
    Cinema = 7,
    Transition = 8,
    Panorama = 9,
    Transfer = 10,
    Talk = 11,
    CloseUp = 12,
    Layout = 13,
    Flag = 14,
    Photo = 15,
    Chapter = 30,
    Music = 31,
    Sound = 32,
    Voice = 33,
    Debugger = 40,
    Text = 50,
    Language = 51,
    OverlayKey = 60,
    OverlayReciever = 61,
    OverlayButton = 62,
    Achievement = 70,
    Unknown = 99,
};

}  // namespace Tarn::Settings

namespace Engine {
template <>
struct EnumInfo<Tarn::Settings::SettingType> {
    using enum Tarn::Settings::SettingType;
    // Nothing here makes the compiler compare this list with the enum: an enumerator added above
    // without a row here still builds but has no name in this table.
    static constexpr EnumEntry<Tarn::Settings::SettingType> entries[] = {
        {"GameFlow", GameFlow},
        {"NPs", NPs},
        {"NPC", NPC},
        {"NPO", NPO},
        {"Puzzle", Puzzle},
        {"Photography", Photography},
        {"Item", Item},
        {"Cinema", Cinema},
        {"Transition", Transition},
        {"Panorama", Panorama},
        {"Transfer", Transfer},
        {"Talk", Talk},
        {"CloseUp", CloseUp},
        {"Layout", Layout},
        {"Flag", Flag},
        {"Photo", Photo},
        {"Chapter", Chapter},
        {"Music", Music},
        {"Sound", Sound},
        {"Voice", Voice},
        {"Debugger", Debugger},
        {"Text", Text},
        {"Language", Language},
        {"OverlayKey", OverlayKey},
        {"OverlayReciever", OverlayReciever},
        {"OverlayButton", OverlayButton},
        {"Achievement", Achievement},
        {"Unknown", Unknown},
    };
};
}  // namespace Engine
