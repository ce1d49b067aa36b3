#pragma once
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

// The UI roots: the common overlay, the home menus and the in-game HUD. Unknown is where the
// player is before the game flow has said.
enum class UIType : int32_t { Unknown = 0, Common = 1, Outgame = 10, Ingame = 20 };

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::UIType> {
    using enum Tarn::UI::UIType;
    static constexpr EnumEntry<Tarn::UI::UIType> entries[] = {
        {"Unknown", Unknown},
        {"Common", Common},
        {"Outgame", Outgame},
        {"Ingame", Ingame},
    };
};
}  // namespace Engine
