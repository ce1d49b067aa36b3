/*
 * Copies the icon rows into a map by button name once, then answers lookups from it.
 */
#include "game/Input/Gamepad/GamepadLocalizer.h"

#include "engine/core/Debug.h"

namespace Tarn::Inputs {

GamepadLocalizer::GamepadLocalizer(const GamepadSetting* setting) : m_gamepadSetting(setting) {
    // A null setting leaves the map empty, so each lookup returns an empty string.
    if (!setting) return;
    for (const auto& row : setting->buttonSpriteDatas) {
        // A second row of one button is a settings mistake: the first row stays.
        if (!m_iconSpriteDatas.emplace(row.buttonName, row).second)
            Engine::Debug::LogError("[GamepadLocalizer] a second icon row for \"" + row.buttonName + "\" is skipped");
    }
}

std::string GamepadLocalizer::GetButton(std::string_view gamepadName, std::string_view buttonName) const {
    auto it = m_iconSpriteDatas.find(buttonName);
    if (it == m_iconSpriteDatas.end()) return {};
    // Row order decides: with "Pro" before "Pro Max", the name "Pro Max Pad" gets the "Pro"
    // sprite, so the narrower brand belongs first.
    for (const auto& pair : it->second.brandSpritePairs)
        if (gamepadName.find(pair.brandName) != std::string_view::npos) return pair.sprite;
    return it->second.defaultSprite;
}

}  // namespace Tarn::Inputs
