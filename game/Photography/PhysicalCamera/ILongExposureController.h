#pragma once
#include "engine/async/Routine.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

// Switches the long exposure of the camera's volume on for a while, and off.
class ILongExposureController {
public:
    virtual ~ILongExposureController() = default;
    // A frame-loop routine: on at once, ends after `exposureTime` seconds of game time (the
    // exposure stays on until StopLongExposure).
    virtual Engine::Routine DoLongExposure(float exposureTime) = 0;
    virtual void StopLongExposure() = 0;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
