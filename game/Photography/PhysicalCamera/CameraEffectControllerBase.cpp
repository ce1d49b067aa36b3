/*
 * Passes a camera's optical values on to its effect controllers, reducing aperture, shutter speed
 * and ISO to one EV100 and scaling ISO to a grain intensity. The controllers start out null and
 * are not created here, so a derived class must set each one before the call that uses it.
 */
#include "game/Photography/PhysicalCamera/CameraEffectControllerBase.h"

#include <algorithm>

#include "game/Photography/PhysicalCamera/OpticalCameraHelper.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void CameraEffectControllerBase::UpdateExposure(float aperture, float shutterSpeed, float iso) {
    m_exposureController->SetParam(OpticalCameraHelper::ComputeEV100(aperture, shutterSpeed, iso));
}

void CameraEffectControllerBase::UpdateDoF(float focusDistance, float focalLength, float aperture) {
    m_depthOfFieldController->SetParam(focusDistance, focalLength, aperture);
}

void CameraEffectControllerBase::UpdateFilmGrain(float iso, float minIso, float maxIso) {
    // With a range of 200 to 3200, ISO 1700 gives 1500 / 3000 = 0.5. The equality test prevents a
    // division by zero, and the clamp holds an ISO outside the range at 0 or 1.
    float intensity = minIso == maxIso ? 0.0f : std::clamp((iso - minIso) / (maxIso - minIso), 0.0f, 1.0f);
    m_filmGrainController->SetParam(intensity);
}

float CameraEffectControllerBase::GetExposure() {
    return m_exposureController->GetExposure();
}

Engine::Routine CameraEffectControllerBase::DoLongExposure(float time) {
    return m_longExposureController->DoLongExposure(time);
}

void CameraEffectControllerBase::StopLongExposure() {
    m_longExposureController->StopLongExposure();
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
