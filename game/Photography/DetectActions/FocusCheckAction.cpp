/*
 * Casts a ray through the screen centre and compares the depth of what it hits with the camera's
 * current focus distance. A missing camera, physical camera or input fails the check, while an
 * empty centre passes it, so the two early exits give opposite verdicts. Each path calls SetResult
 * once.
 */
#include "game/Photography/DetectActions/FocusCheckAction.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Input/InputManager.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"

namespace Tarn::PhotographySystem {

void FocusCheckAction::Reflect(Engine::TypeBuilder<FocusCheckAction>& t) {
    t.Base<PhotographyDetectActionBase>();
}

void FocusCheckAction::OnExecute() {
    const PhotographyDetectContext c = snapContext();
    Engine::Camera* camera = c.snapCamera.get();
    auto* controller = c.snapCameraController.get();
    auto* physical = controller ? controller->PhysicalCamera() : nullptr;
    auto* input = Inputs::InputManager::I();
    if (!camera || !physical || !input) {
        Engine::Debug::LogError(
            "FocusCheckAction: the snapshot has no camera, physical camera or input to cast with");
        SetResult(false);
        return;
    }
    const Engine::Vector3 centre(static_cast<float>(Engine::Screen::width() / 2),
                                 static_cast<float>(Engine::Screen::height() / 2), 0);
    Engine::RaycastHit hit;
    // The cast must come first because it fills hit; a hit without a transform counts as no hit,
    // as it has no position to measure.
    if (!input->raycastHandler().GetPhysicsCastResult(camera->ScreenPointToRay(centre), hit) ||
        !hit.transform()) {
        SetResult(true);  // nothing to be out of focus
        return;
    }
    // Depth of the hit object's origin across the view axis, against the smoothed focus distance.
    const Engine::Transform* cameraTransform = camera->transform();
    const Engine::Vector3 n = -cameraTransform->forward().normalized();
    const float depth = std::abs(Engine::Vector3::Dot(n, cameraTransform->position()) -
                                 Engine::Vector3::Dot(n, hit.transform()->position()));
    // For that depth of 5, a focus distance of 4.8 differs by 0.2, which a threshold of 0.25
    // accepts.
    const bool inFocus = std::abs(depth - physical->CurrentRealFocusDistance()) <=
                         controllerSetting().FocusDifferenceThreshold;
    if (!inFocus) DebugLog("拍攝風景失敗，沒對焦到");
    SetResult(inFocus);
}

}  // namespace Tarn::PhotographySystem
