/*
 * Builds a float tween whose getter and setter share a Ref to the camera and test it on every
 * call; without a camera, reads give 0 and writes do nothing.
 */
#include "engine/render/CameraTweens.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Engine::CameraTweens {

Tween DOFieldOfView(Camera* target, float endValue, float duration) {
    Ref<Camera> c(target);
    return Tweens::To<float>([c] { return c ? c->fieldOfView() : 0.0f; },
                             [c](float v) {
                                 if (c) c->SetFieldOfView(v);
                             },
                             endValue, duration)
        .SetTarget(target);
}

}  // namespace Engine::CameraTweens
