#pragma once
// The bundle of effect controllers of one optical camera: one for each of depth of field,
// exposure, film grain and long exposure.
#include <memory>

#include "engine/async/Routine.h"
#include "game/Photography/PhysicalCamera/IDepthOfFieldController.h"
#include "game/Photography/PhysicalCamera/IExposureController.h"
#include "game/Photography/PhysicalCamera/IFilmGrainController.h"
#include "game/Photography/PhysicalCamera/ILongExposureController.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class CameraEffectControllerBase {
public:
    virtual ~CameraEffectControllerBase() = default;

    // The exposure controller gets the EV100 of the three values.
    void UpdateExposure(float aperture, float shutterSpeed, float iso);
    void UpdateDoF(float focusDistance, float focalLength, float aperture);
    // Intensity (iso - minIso) / (maxIso - minIso) within [0, 1]; 0 when the range is empty.
    void UpdateFilmGrain(float iso, float minIso, float maxIso);
    float GetExposure();
    Engine::Routine DoLongExposure(float time);
    void StopLongExposure();

protected:
    std::unique_ptr<IDepthOfFieldController> m_depthOfFieldController;
    std::unique_ptr<IExposureController> m_exposureController;
    std::unique_ptr<IFilmGrainController> m_filmGrainController;
    std::unique_ptr<ILongExposureController> m_longExposureController;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
