/*
 * Builds the gamepad parts once and drives two of them each frame. Init creates the virtual mouse,
 * broadcaster, collector and localizer, then subscribes Tick to this component's updates, so the
 * parts exist before the first tick.
 */
#include "game/Input/Gamepad/GamepadHandler.h"

#include "engine/input/Gamepad.h"
#include "engine/rx/UpdateAsObservable.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/Gamepad/GamepadLocalizer.h"
#include "game/Input/Gamepad/GamepadReceiverCollector.h"
#include "game/Input/Gamepad/VirtualMouseController.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::Inputs {

// Defined here, where the includes complete the types that the unique pointers must destroy.
GamepadHandler::GamepadHandler() = default;
GamepadHandler::~GamepadHandler() = default;

void GamepadHandler::Init(InputActions* actions) {
    if (m_inputActions) return;  // made ready once
    m_inputActions = actions;
    // Stays null when there are no game settings, and the collector and localizer are then built
    // with null.
    const GamepadSetting* setting = nullptr;
    if (Settings::GameSetting* game = Settings::SettingManager::I()->Game()) setting = game->Gamepad.get();
    m_virtualMouseHandler = std::make_unique<VirtualMouseController>(actions);
    m_inputBroadcaster = std::make_unique<GamepadInputBroadcaster>(this, actions);
    m_recieverCollector = std::make_unique<GamepadReceiverCollector>(this, setting);
    m_localizer = std::make_unique<GamepadLocalizer>(setting);
    auto tick = [this](Engine::Rx::Unit) { Tick(); };
    Engine::Rx::UpdateAsObservable(this).Subscribe(tick).AddTo(this);
}

void GamepadHandler::Tick() {
    // The virtual mouse steps first, so the broadcaster runs after the pointer's update in the
    // same frame.
    if (m_virtualMouseHandler) m_virtualMouseHandler->Tick();
    if (m_inputBroadcaster) m_inputBroadcaster->Tick();
}

Engine::Gamepad* GamepadHandler::currentGamepad() const {
    return Engine::Gamepad::current();
}

void GamepadHandler::OnDestroy() {
    // Null if the component is destroyed before Init.
    if (m_virtualMouseHandler) m_virtualMouseHandler->Dispose();
}

void GamepadHandler::Reflect(Engine::TypeBuilder<GamepadHandler>&) {}

}  // namespace Tarn::Inputs
