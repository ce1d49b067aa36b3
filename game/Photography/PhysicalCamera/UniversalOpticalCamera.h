#pragma once
// The camera-mode optical camera: watches its optical record once per frame and pushes every
// change into the effect controllers over its volume (exposure, depth of field, film grain) and
// the render camera's focal length. The exposure it applies is what the snapshot check reads.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/rx/Subscription.h"
#include "game/Photography/PhysicalCamera/OpticalCameraBase.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class CameraEffectControllerBase;

class UniversalOpticalCamera : public OpticalCameraBase {
public:
    void Awake() override;
    void OnDestroy() override;

    float GetExposureEV() override;
    Engine::Task<LongExposureContext> ShutterLongExposure(float time) override;
    // The render camera's focal length becomes the record's.
    void UpdateCamera();

    CameraEffectControllerBase* effectController() const { return m_effectController.get(); }

    static void Reflect(Engine::TypeBuilder<UniversalOpticalCamera>& t);

private:
    std::shared_ptr<CameraEffectControllerBase> m_effectController;
    std::vector<Engine::Rx::Subscription> m_observations;
};

inline const Engine::RegisterComponent<UniversalOpticalCamera> kUniversalOpticalCameraComponent;

}  // namespace Tarn::PhotographySystem::PhysicalCamera
