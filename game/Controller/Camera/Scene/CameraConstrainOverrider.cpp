/*
 * Lends a constraint to the active camera controller between enable and disable, looking the
 * controller up afresh each time.
 */
#include "game/Controller/Camera/Scene/CameraConstrainOverrider.h"

#include "engine/reflection/Registration.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Scene/ActiveCameraController.h"

namespace Tarn::Controllers {

void CameraConstrainOverrider::Reflect(Engine::TypeBuilder<CameraConstrainOverrider>& t) {
    t.Field("overrideTarget", &CameraConstrainOverrider::overrideTarget);
}

void CameraConstrainOverrider::OnEnable() {
    if (CameraController* controller = ActiveCameraController())
        controller->SetControlConstrainOverride(overrideTarget);
}

void CameraConstrainOverrider::OnDisable() {
    CameraController* controller = ActiveCameraController();
    // Clears only its own constraint: if a second overrider was enabled after this one, the
    // controller holds that one's target and keeps it.
    if (controller && controller->controlConstrainOverride() == overrideTarget)
        controller->SetControlConstrainOverride(nullptr);
}

}  // namespace Tarn::Controllers

template struct Engine::RegisterComponent<Tarn::Controllers::CameraConstrainOverrider>;
