/*
 * Follows the screen size through resolution events and turns horizontal moves of the right-mouse
 * record into ZoomEvents. The field of view comes from one static provider shared by all
 * instances, which a world reset clears.
 */
#include "game/Input/Touch/SlideBehaviour.h"

#include "engine/loop/WorldReset.h"
#include "engine/ui/Screen.h"
#include "game/Input/DomainEvents/ZoomEvent.h"
#include "game/Input/InputManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Inputs::Touch {

using Tarn::Utilities::DomainEvents;

namespace {
// The provider reads a view of the world being reset: the next world installs its own.
[[maybe_unused]] const bool kResetFieldOfView =
    Engine::WorldReset::Register([] { SlideBehaviour::FieldOfView = nullptr; });
}  // namespace

void SlideBehaviour::Awake() {
    TouchBehaviour::Awake();
    CurrentResolution = {static_cast<float>(Engine::Screen::width()),
                         static_cast<float>(Engine::Screen::height())};
    DomainEvents::Register<&SlideBehaviour::OnResolutionChange>(this);
}

void SlideBehaviour::OnDestroy() {
    TouchBehaviour::OnDestroy();
    DomainEvents::Unregister<&SlideBehaviour::OnResolutionChange>(this);
}

void SlideBehaviour::TouchMoved(const std::shared_ptr<Touch>& touch) {
    if (touch->fingerId != Touch::FingerID_MouseRight) return;
    const float w = CurrentResolution.x, h = CurrentResolution.y;
    if (w == 0 || h == 0) return;
    // Calling an empty std::function would throw, hence the test before the call.
    const float fov = FieldOfView ? FieldOfView() : 60.0f;
    ZoomEvent e;
    // Moving left gives a positive delta, and the width cancels out. At 1920x1080 with a field of
    // view of 60 and a speed of 3, a move of 108 pixels to the right gives -(60 x 3 x 108 / 1080)
    // = -18.
    e.ZoomDelta = w / h * (fov * InputManager::setting().SlideZoomSpeed * (-touch->deltaPosition.x / w));
    DomainEvents::Raise(e);
}

void SlideBehaviour::Reflect(Engine::TypeBuilder<SlideBehaviour>&) {}

}  // namespace Tarn::Inputs::Touch
