#pragma once
// Where content sits in a box: rows upper, middle, lower; columns left, center, right.
#include "engine/reflection/EnumInfo.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

}  // namespace Engine

namespace Engine {
template <>
struct EnumInfo<TextAnchor> {
    using enum TextAnchor;
    static constexpr EnumEntry<TextAnchor> entries[] = {
        {"UpperLeft", UpperLeft},   {"UpperCenter", UpperCenter},   {"UpperRight", UpperRight},
        {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
        {"LowerLeft", LowerLeft},   {"LowerCenter", LowerCenter},   {"LowerRight", LowerRight}};
};
}  // namespace Engine
