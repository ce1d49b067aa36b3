/*
 * Puts one gate in front of the pointer: both public functions go through GamepadPointer, so a
 * warp happens only while the input manager exists and reports the gamepad as its device.
 */
#include "game/Input/Gamepad/DPadHandle/DPadSelectingHelper.h"

#include "engine/input/Mouse.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"
#include "game/Input/Gamepad/VirtualMouseExt.h"
#include "game/Input/InputManager.h"

namespace Tarn::Inputs::DPadSelectingHelper {

namespace {
Engine::Mouse* GamepadPointer() {
    // Tested before I(), so a call after the manager's destruction does not ask for it.
    if (InputManager::IsDestroyed()) return nullptr;
    InputManager* im = InputManager::I();
    if (!im || im->inputDevice() != InputDevice::Gamepad) return nullptr;
    return im->ActiveMouse();
}
}  // namespace

bool GamepadPointerActive() {
    return GamepadPointer() != nullptr;
}

void MoveTo(const ITarnSelectable* selectable) {
    if (!selectable) return;
    if (Engine::Mouse* mouse = GamepadPointer())
        VirtualMouseExt::StickMouseTo(mouse, selectable->GetScreenPosition());
}

}  // namespace Tarn::Inputs::DPadSelectingHelper
