/*
 * Builds each tween from a getter, a setter and an end value for one part of a transform's pose.
 * Both closures hold a Ref and test it on every call: without the transform, the getter returns a
 * neutral value and the setter does nothing. No state is kept here between steps.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Engine::TransformTweens {

// The end stays in Euler angles so that the mode can choose the way round: from 350 to 10 degrees,
// Fast turns 20 forwards and FastBeyond360 turns 340 back.
Tween DORotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
    Ref<Transform> t(target);
    return Tweens::ToEuler([t] { return t ? t->rotation() : Quaternion::identity(); },
                           [t](Quaternion q) {
                               if (t) t->SetRotation(q);
                           },
                           endEuler, duration, mode)
        .SetTarget(target);
}

// Works relative to the parent, so a parent that turns meanwhile carries the object along.
Tween DOLocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
    Ref<Transform> t(target);
    return Tweens::ToEuler([t] { return t ? t->localRotation() : Quaternion::identity(); },
                           [t](Quaternion q) {
                               if (t) t->SetLocalRotation(q);
                           },
                           endEuler, duration, mode)
        .SetTarget(target);
}

// A quaternion does not count turns, so an end 270 degrees away is reached by turning 90 the other
// way.
Tween DORotateQuaternion(Transform* target, Quaternion endValue, float duration) {
    Ref<Transform> t(target);
    return Tweens::To<Quaternion>([t] { return t ? t->rotation() : Quaternion::identity(); },
                                  [t](Quaternion q) {
                                      if (t) t->SetRotation(q);
                                  },
                                  endValue, duration)
        .SetTarget(target);
}

Tween DOLocalMoveX(Transform* target, float endValue, float duration) {
    Ref<Transform> t(target);
    return Tweens::To<float>([t] { return t ? t->localPosition().x : 0.0f; },
                             [t](float x) {
                                 if (!t) return;
                                 // Read afresh at each step, so that other tweens can drive y and
                                 // z at the same time; a stored copy would undo their work.
                                 Vector3 p = t->localPosition();
                                 p.x = x;
                                 t->SetLocalPosition(p);
                             },
                             endValue, duration)
        .SetTarget(target);
}

Tween DOScaleX(Transform* target, float endValue, float duration) {
    Ref<Transform> t(target);
    // The neutral scale is 1, where a position falls back to 0.
    return Tweens::To<float>([t] { return t ? t->localScale().x : 1.0f; },
                             [t](float x) {
                                 if (!t) return;
                                 Vector3 s = t->localScale();
                                 s.x = x;
                                 t->SetLocalScale(s);
                             },
                             endValue, duration)
        .SetTarget(target);
}

}  // namespace Engine::TransformTweens
