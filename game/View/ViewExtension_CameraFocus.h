#pragma once
// Turns a view's camera. On the active view the turn is a focus tween of the camera controller on
// the view's current camera; on any other view only the view's saved pose changes (its next
// camera instance faces it) and the shared empty tween comes back. Views without camera control
// cannot be turned while active: every operation then throws the same error.
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Tarn {
class View;
namespace Controllers {
class CameraController;
}
}  // namespace Tarn

namespace Tarn::ViewExtension_CameraFocus {

inline constexpr std::string_view kExceptionMsg =
    "Should NOT call ForceOrientation on a view without CameraController";
// The one error every operation throws for an active view without camera control.
const Engine::InvalidOperationException& kNoControllerException();

// The CameraController on the camera of the view's current instance, or null.
Controllers::CameraController* ControllerOf(View* view);

Engine::Tween DoFocus(View* view, Engine::Vector3 euler, float time, Engine::Ease ease);
Engine::Tween DoFocus(View* view, Engine::Quaternion rotation, float time, Engine::Ease ease);
// At angSpeed degrees per second with rotation input held off; another view saves the pose that
// faces target from its saved position.
Engine::Tween DoFocus_LockBlock(View* view, const Engine::Transform& target, float angSpeed,
                                Engine::Ease ease);
Engine::Tween DoFocusWithTime(View* view, const Engine::Transform& target, float time, Engine::Ease ease);
// At once. A missing object met on the active view is logged (three warnings), not thrown.
void ForceOrientation(View* view, Engine::Quaternion rotation);

}  // namespace Tarn::ViewExtension_CameraFocus
