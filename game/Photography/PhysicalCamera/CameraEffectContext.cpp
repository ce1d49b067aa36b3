#include "game/Photography/PhysicalCamera/CameraEffectContext.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void CameraEffectContext::Reflect(Engine::TypeBuilder<CameraEffectContext>& t) {
    t.Field("dofParam", &CameraEffectContext::dofParam);
    t.Field("exposureParam", &CameraEffectContext::exposureParam);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
