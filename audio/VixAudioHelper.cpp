/*
 * Puts a transform back to its parent's origin, with unit scale and no rotation; null is ignored.
 */
#include "audio/VixAudioHelper.h"

namespace Vix::VixAudioHelper {

void ResetLocalPosition(Engine::Transform* transform) {
    if (!transform) return;
    transform->SetLocalPosition(Engine::Vector3(0, 0, 0));
    transform->SetLocalScale(Engine::Vector3(1, 1, 1));
    transform->SetLocalRotation(Engine::Quaternion::identity());
}

}  // namespace Vix::VixAudioHelper
