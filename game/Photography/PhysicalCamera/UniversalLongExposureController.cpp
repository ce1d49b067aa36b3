#include "game/Photography/PhysicalCamera/UniversalLongExposureController.h"

#include "engine/async/WaitForSeconds.h"
#include "game/Photography/PhysicalCamera/VolumeEffect.h"
#include "game/PostProcessing/LongExposure.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

namespace {

// The profile is held so the setting outlives the routine.
Engine::Routine Expose(std::shared_ptr<Engine::VolumeProfile> profile, LongExposure* setting,
                       float exposureTime) {
    setting->active = true;
    setting->exposureStrength.Override(0.99f);
    co_await Engine::WaitForSeconds{exposureTime};
    (void)profile;
}

}  // namespace

std::shared_ptr<Engine::VolumeProfile> UniversalLongExposureController::volumeProfile() const {
    const Engine::Volume* v = m_effectingVolume.get();
    return v ? v->profile : nullptr;
}

LongExposure* UniversalLongExposureController::GetPostEffectSetting(const Engine::VolumeProfile* profile) {
    return profile ? profile->Get<LongExposure>() : nullptr;
}

LongExposure& UniversalLongExposureController::Setting() const {
    return VolumeEffect<LongExposure>(m_effectingVolume, "LongExposure is not found in the volume profile");
}

Engine::Routine UniversalLongExposureController::DoLongExposure(float exposureTime) {
    // Looked up now, so a profile without the setting fails here rather than inside the routine.
    LongExposure& setting = Setting();
    return Expose(volumeProfile(), &setting, exposureTime);
}

void UniversalLongExposureController::StopLongExposure() {
    Setting().active = false;
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
