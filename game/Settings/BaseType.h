#pragma once
// The kind of a settings row; its name is the first part of every row key.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Settings {

enum class BaseType : int32_t {
    Unknown = 0,
    NPC = 1,
    NPO = 2,
    Puzzle = 3,
    Item = 4,
    Cinema = 5,
    Talk = 6,
    Panorama = 7,
    Transfer = 8,
    Transition = 9,
    CloseUp = 10,
    Layout = 11,
    Flag = 12,
    Photo = 13,
};

}  // namespace Tarn::Settings

namespace Engine {
template <>
struct EnumInfo<Tarn::Settings::BaseType> {
    using enum Tarn::Settings::BaseType;
    static constexpr EnumEntry<Tarn::Settings::BaseType> entries[] = {
        {"Unknown", Unknown},   {"NPC", NPC},
        {"NPO", NPO},           {"Puzzle", Puzzle},
        {"Item", Item},         {"Cinema", Cinema},
        {"Talk", Talk},         {"Panorama", Panorama},
        {"Transfer", Transfer}, {"Transition", Transition},
        {"CloseUp", CloseUp},   {"Layout", Layout},
        {"Flag", Flag},         {"Photo", Photo},
    };
};
}  // namespace Engine
