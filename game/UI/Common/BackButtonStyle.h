#pragma once
// The pictures of the on-screen back button.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

enum class BackButtonStyle : int32_t { Default = 0, Cross = 1 };

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::BackButtonStyle> {
    using enum Tarn::UI::BackButtonStyle;
    static constexpr EnumEntry<Tarn::UI::BackButtonStyle> entries[] = {{"Default", Default},
                                                                       {"Cross", Cross}};
};
}  // namespace Engine
