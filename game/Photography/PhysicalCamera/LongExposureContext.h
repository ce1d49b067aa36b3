#pragma once
// A running long exposure of one camera: Dispose switches it off. It does not switch off by
// itself when it goes out of scope (the effect stays on until someone disposes a context).
#include <memory>

namespace Tarn::PhotographySystem::PhysicalCamera {

class CameraEffectControllerBase;

class LongExposureContext {
public:
    LongExposureContext() = default;
    explicit LongExposureContext(std::weak_ptr<CameraEffectControllerBase> controller)
        : m_effectController(std::move(controller)) {}
    // Stops the exposure (nothing when the camera is gone).
    void Dispose();

private:
    std::weak_ptr<CameraEffectControllerBase> m_effectController;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
