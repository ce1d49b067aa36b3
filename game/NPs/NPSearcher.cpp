/*
 * Measures the turn between where a camera faces and where it would have to face to look straight
 * at the target. The camera comes from the active view or from the caller, and both ways end in
 * the same calculation on Euler angles. Pitch and yaw are subtracted separately and wrapped, so a
 * small turn across the 0/360 seam stays small.
 */
#include "game/NPs/NPSearcher.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn::NPs {

Engine::Camera* NPSearcher::ActiveCamera() {
    ViewManager* views = ViewManager::IsDestroyed() ? nullptr : ViewManager::I();
    View* view = views ? views->activeView() : nullptr;
    return view ? view->camera() : nullptr;
}

Common::RotationDegree NPSearcher::GetRotationDifferenceInDegrees() const {
    Engine::Camera* camera = ActiveCamera();
    return GetRotationDifferenceInDegrees(camera ? camera->transform() : nullptr);
}

Common::RotationDegree NPSearcher::GetRotationDifferenceInDegrees(const Engine::Transform* camera) const {
    const Engine::Transform* target = targetEntity.get();
    if (!camera || !target) return Common::RotationDegree(180, 180);
    const Engine::Vector3 toTarget = target->position() - camera->position();
    const Engine::Vector3 look = Engine::Quaternion::LookRotation(toTarget).eulerAngles();
    const Engine::Vector3 facing = camera->rotation().eulerAngles();
    // Facing yaw 350 and look yaw 10 differ by 340, which wraps to -20: the camera is 20 degrees
    // short of the target.
    return Common::RotationDegree(AdjustDegreesTo180Range(facing.x - look.x),
                                  AdjustDegreesTo180Range(facing.y - look.y));
}

// Exactly 180 and -180 are both left as they are, so a half turn can come out with either sign.
float NPSearcher::AdjustDegreesTo180Range(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace Tarn::NPs
