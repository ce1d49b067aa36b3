#pragma once
// Tweens of a transform's pose, each tagged with the transform (so it ends silently with it).
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Engine::TransformTweens {

// The world rotation to the Euler angles `endEuler` in degrees; Fast turns each angle the
// short way round.
Tween DORotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// The same for the local rotation.
Tween DOLocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// The world rotation to `endValue` the shortest way (spherical), so a turn about any axis stays
// on that axis: end = AngleAxis(deg, axis) * rotation.
Tween DORotateQuaternion(Transform* target, Quaternion endValue, float duration);
// The local scale's x alone to `endValue`; y and z are left as they are at every step.
Tween DOScaleX(Transform* target, float endValue, float duration);
// The local position's x alone to `endValue`; y and z are left as they are at every step.
Tween DOLocalMoveX(Transform* target, float endValue, float duration);

}  // namespace Engine::TransformTweens
