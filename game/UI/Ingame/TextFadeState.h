#pragma once
// Where a text label is in its show: nothing shown, fading in, holding, fading out.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

enum class TextFadeState : int32_t { NoContent = 0, FadeIn = 1, Display = 2, FadeOut = 3 };

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::TextFadeState> {
    using enum Tarn::UI::TextFadeState;
    static constexpr EnumEntry<Tarn::UI::TextFadeState> entries[] = {
        {"NoContent", NoContent}, {"FadeIn", FadeIn}, {"Display", Display}, {"FadeOut", FadeOut}};
};
}  // namespace Engine
