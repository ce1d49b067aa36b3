#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "game/Photography/PhysicalCamera/ILongExposureController.h"

class LongExposure;
namespace Engine {
class Volume;
class VolumeProfile;
}  // namespace Engine

namespace Tarn::PhotographySystem::PhysicalCamera {

// Switches the profile's LongExposure on at strength 0.99 and off. Throws "LongExposure is not
// found in the volume profile" when the profile has none.
class UniversalLongExposureController : public ILongExposureController {
public:
    explicit UniversalLongExposureController(Engine::Ref<Engine::Volume> volume)
        : m_effectingVolume(std::move(volume)) {}
    Engine::Routine DoLongExposure(float exposureTime) override;
    void StopLongExposure() override;

    std::shared_ptr<Engine::VolumeProfile> volumeProfile() const;
    static LongExposure* GetPostEffectSetting(const Engine::VolumeProfile* profile);

private:
    LongExposure& Setting() const;
    Engine::Ref<Engine::Volume> m_effectingVolume;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
