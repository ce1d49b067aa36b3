#pragma once
// Button icons for the connected gamepad's brand.
#include <map>
#include <string>
#include <string_view>

#include "game/Input/Gamepad/Settings/GamepadSetting.h"

namespace Tarn::Inputs {

class GamepadLocalizer {
public:
    explicit GamepadLocalizer(const GamepadSetting* setting);

    // The icon of the first brand row whose brand occurs in the gamepad name (case-sensitive),
    // else the button's default icon; empty for a button without a row.
    std::string GetButton(std::string_view gamepadName, std::string_view buttonName) const;

private:
    // The settings the icon map was copied from; lookups read the map only.
    [[maybe_unused]] const GamepadSetting* m_gamepadSetting;
    std::map<std::string, GamepadButtonData, std::less<>> m_iconSpriteDatas;
};

}  // namespace Tarn::Inputs
