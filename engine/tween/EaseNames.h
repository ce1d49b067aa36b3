/*
 * Specialises EnumInfo for Ease with a compile-time table that pairs the text of each enumerator
 * with its value, and holds no other state.
 */
#pragma once
// The eases by name, for settings assets that choose one ("FocusEase": "InOutSine").
#include "engine/reflection/EnumInfo.h"
#include "engine/tween/Ease.h"

template <>
struct Engine::EnumInfo<Engine::Ease> {
    using enum Engine::Ease;
    // The table is written by hand: an enumerator added to Ease stays unknown by name until it
    // gets a row here. Each string repeats its enumerator's spelling, so renaming an ease means
    // changing both halves of its pair.
    static constexpr EnumEntry<Engine::Ease> entries[] = {
        {"Unset", Unset},           {"Linear", Linear},
        {"InSine", InSine},         {"OutSine", OutSine},
        {"InOutSine", InOutSine},   {"InQuad", InQuad},
        {"OutQuad", OutQuad},       {"InOutQuad", InOutQuad},
        {"InCubic", InCubic},       {"OutCubic", OutCubic},
        {"InOutCubic", InOutCubic}, {"InQuart", InQuart},
        {"OutQuart", OutQuart},     {"InOutQuart", InOutQuart},
        {"InQuint", InQuint},       {"OutQuint", OutQuint},
        {"InOutQuint", InOutQuint}, {"InExpo", InExpo},
        {"OutExpo", OutExpo},       {"InOutExpo", InOutExpo},
        {"InCirc", InCirc},         {"OutCirc", OutCirc},
        {"InOutCirc", InOutCirc},   {"InElastic", InElastic},
        {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
        {"InBack", InBack},         {"OutBack", OutBack},
        {"InOutBack", InOutBack},   {"InBounce", InBounce},
        {"OutBounce", OutBounce},   {"InOutBounce", InOutBounce},
    };
};
