/*
 * Locks the weak reference for the duration of the stop call, so an empty context or one that
 * outlives its controller does nothing.
 */
#include "game/Photography/PhysicalCamera/LongExposureContext.h"

#include "game/Photography/PhysicalCamera/CameraEffectControllerBase.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void LongExposureContext::Dispose() {
    if (auto controller = m_effectController.lock()) controller->StopLongExposure();
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
