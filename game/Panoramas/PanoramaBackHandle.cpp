/*
 * Translates gamepad input into domain events while a panorama is the top back target, so that
 * camera and HUD code need no reference to this class. It keeps no state of its own: each button
 * raises one event, and the right stick raises a scaled rotation. PanoramaManager owns the
 * instance and puts it on the back stack.
 */
#include "game/Panoramas/PanoramaBackHandle.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeNameChain.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Input/InputManager.h"
#include "game/Input/TARNInputSettings.h"
#include "game/Items/OpenIngameUIEvent.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/UI/SwitchCameraUIEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/ViewManager.h"

namespace Tarn::Panoramas {

namespace {
// Named for the gamepad hints, which are keyed by the receiver's type.
const Engine::RegisterTypeNames<PanoramaBackHandle> kPanoramaBackHandleNames(
    {"PanoramaBackHandle", "IBackTarget", "IAdditionalButtonGamepadReciever", "IGamepadInputReciever"});
}  // namespace

Engine::Task<void> PanoramaBackHandle::OnEnter() {
    // Checked before I() is called, so entering during shutdown ends quietly once the view manager
    // is gone.
    if (Basalt::MonoSingleton<ViewManager>::IsDestroyed()) co_return;
    if (ViewManager* views = ViewManager::I()) co_await views->TransitionDefault(true);
}

Engine::Task<void> PanoramaBackHandle::OnLeave() {
    co_return;
}

Engine::Task<bool> PanoramaBackHandle::ReqeustToBack() {
    co_return true;
}

Engine::Task<void> PanoramaBackHandle::OnBackStart() {
    co_return;
}

void PanoramaBackHandle::OnNorthButton() {
    Utilities::DomainEvents::Raise(SwitchItemUIEvent{});
}

void PanoramaBackHandle::OnWestButton() {
    Utilities::DomainEvents::Raise(SwitchCameraUIEvent{});
}

void PanoramaBackHandle::OnOptionButton() {
    Utilities::DomainEvents::Raise(OpenIngameUIEvent{});
}

void PanoramaBackHandle::OnRightStick(Engine::Vector2 vec) {
    // Scaling by the frame time keeps the turning speed independent of the frame rate. With a
    // sensitivity of 100 and a 0.02 s frame the scale is 2, so a stick at (0.5, 0) gives a delta
    // of (1, 0).
    float scale = Inputs::InputManager::setting().rightStickSensitivity * Engine::Time::deltaTime();
    Inputs::RightStickEvent e;
    e.RotationDelta = vec * scale;
    Utilities::DomainEvents::Raise(e);
}

}  // namespace Tarn::Panoramas
