#pragma once
// The effect controllers over one camera's volume, tuned by its context's parameter records
// (kept by reference: the context must outlive the controller, as the camera component's own
// context does).
#include "game/Photography/PhysicalCamera/CameraEffectContext.h"
#include "game/Photography/PhysicalCamera/CameraEffectControllerBase.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class PCCameraEffectController : public CameraEffectControllerBase {
public:
    explicit PCCameraEffectController(CameraEffectContext& context);
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
