#pragma once
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

// The UI roots: the common overlay, the home menus and the in-game HUD.
enum class UIType : int32_t { Common = 1, Outgame = 10, Ingame = 20 };

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::UIType> {
    using enum Tarn::UI::UIType;
    static constexpr EnumEntry<Tarn::UI::UIType> entries[] = {
        {"Common", Common},
        {"Outgame", Outgame},
        {"Ingame", Ingame},
    };
};
}  // namespace Engine
