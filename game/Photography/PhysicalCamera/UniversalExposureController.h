#pragma once
#include "engine/core/Ref.h"
#include "game/Photography/ExposureParam.h"
#include "game/Photography/PhysicalCamera/IExposureController.h"

namespace Engine {
class Volume;
class ColorAdjustments;
}  // namespace Engine

namespace Tarn::PhotographySystem::PhysicalCamera {

// Overrides the profile's post exposure with baseExposure - exposureMultipier × EV100. Throws
// "ColorAdjustments is not found in the volume profile" when the profile has none.
class UniversalExposureController : public IExposureController {
public:
    UniversalExposureController(Engine::Ref<Engine::Volume> volume, ExposureParam& param)
        : m_effectingVolume(std::move(volume)), m_exposureParam(param) {}
    void SetParam(float exposureEV) override;
    float GetExposure() override { return m_exposure; }
    Engine::ColorAdjustments* GetColorAdjustment() const;

private:
    Engine::Ref<Engine::Volume> m_effectingVolume;
    ExposureParam& m_exposureParam;
    float m_exposure = 0;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
