/*
 * Limits the exposure values on their way into the record and lists the five stored fields for
 * reflection, which receives member pointers and so does not go through the setters.
 */
#include "game/Photography/PhysicalCamera/OpticalCameraData.h"

#include <algorithm>

namespace Tarn::PhotographySystem::PhysicalCamera {

void OpticalCameraData::SetIso(int value) {
    m_Iso = std::clamp(value, kMinIso, kMaxIso);
}

// Only a floor: -1 becomes 0, while a long time such as 30 s is kept as given.
void OpticalCameraData::SetShutterSpeed(float value) {
    m_ShutterSpeed = std::max(value, 0.0f);
}

void OpticalCameraData::SetAperture(float value) {
    m_Aperture = std::clamp(value, kMinAperture, kMaxAperture);
}

void OpticalCameraData::CopyTo(OpticalCameraData& target) const {
    target.SetIso(m_Iso);
    target.SetShutterSpeed(m_ShutterSpeed);
    target.SetAperture(m_Aperture);
}

void OpticalCameraData::Reflect(Engine::TypeBuilder<OpticalCameraData>& t) {
    t.Field("m_Iso", &OpticalCameraData::m_Iso);
    t.Field("m_ShutterSpeed", &OpticalCameraData::m_ShutterSpeed);
    t.Field("m_Aperture", &OpticalCameraData::m_Aperture);
    t.Field("m_focusDistance", &OpticalCameraData::m_focusDistance);
    t.Field("m_focalLength", &OpticalCameraData::m_focalLength);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
