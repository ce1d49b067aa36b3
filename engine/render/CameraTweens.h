#pragma once
// Tweens of a camera's projection, tagged with the camera (so they end silently with it).
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
}

namespace Engine::CameraTweens {

// The vertical field of view to `endValue` degrees.
Tween DOFieldOfView(Camera* target, float endValue, float duration);

}  // namespace Engine::CameraTweens
