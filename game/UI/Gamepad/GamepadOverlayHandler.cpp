#include "game/UI/Gamepad/GamepadOverlayHandler.h"

#include "engine/input/Gamepad.h"
#include "engine/loop/World.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadLocalizer.h"
#include "game/Input/Gamepad/Settings/GamepadSetting.h"
#include "game/Input/InputManager.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::UI {

void GamepadOverlayHandler::Refresh(const std::vector<std::string>& keys) {
    if (keys == m_keys) return;
    m_keys = keys;
    const int generation = ++m_generation;
    // Built on the next frame; a newer refresh meanwhile makes this one moot.
    Engine::World::Get().CallLater([this, generation] { Rebuild(generation); }, Engine::DeferTo::NextFrame, this);
}

void GamepadOverlayHandler::Rebuild(int generation) {
    if (generation != m_generation) return;
    ++m_rebuilds;
    m_rows.clear();
    const Inputs::GamepadSetting* setting = nullptr;
    if (Settings::GameSetting* game = Settings::SettingManager::I()->Game()) setting = game->Gamepad.get();
    if (!setting) return;
    const Inputs::GamepadLocalizer* localizer = nullptr;
    if (auto* im = Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I())
        if (auto* pad = im->gamepadHandler()) localizer = pad->localizer();
    const std::string padName = Engine::Gamepad::current() ? Engine::Gamepad::current()->name() : "";
    for (const std::string& key : m_keys)
        for (const auto& row : setting->OverlayKeys)
            if (row.Key == key) {
                auto icon = [&](const std::string& button) {
                    return localizer && !button.empty() ? localizer->GetButton(padName, button) : std::string();
                };
                m_rows.push_back({key, icon(row.Button1), icon(row.Button2), row.TextKey});
                break;
            }
}

void GamepadOverlayHandler::Reflect(Engine::TypeBuilder<GamepadOverlayHandler>& t) {
    t.Field("IsHideByTransition", &GamepadOverlayHandler::IsHideByTransition);
    t.Field("IsHideByFlow", &GamepadOverlayHandler::IsHideByFlow);
}

}  // namespace Tarn::UI
