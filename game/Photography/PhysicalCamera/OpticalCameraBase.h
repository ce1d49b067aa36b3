#pragma once
// Ties a render camera, its optical state and its effect settings together. While it lives it
// listens for scene exposure overrides; the effect component built on it turns the optical state
// into post-processing.
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Photography/PhysicalCamera/CameraEffectContext.h"
#include "game/Photography/PhysicalCamera/LongExposureContext.h"
#include "game/Photography/PhysicalCamera/OpticalCameraData.h"

namespace Engine {
class Camera;
}

namespace Tarn::PhotographySystem::PhysicalCamera {

struct SceneExposureOverrideEvent;

class OpticalCameraBase : public Engine::MonoBehaviour {
public:
    CameraEffectContext cameraEffectContext;

    OpticalCameraData& cameraData() { return m_cameraData; }
    const OpticalCameraData& cameraData() const { return m_cameraData; }
    Engine::Camera* activeCamera() const;
    void SetActiveCamera(Engine::Camera* camera);

    void Awake() override;
    void OnDestroy() override;

    // The post-exposure value the effects apply now.
    virtual float GetExposureEV() = 0;
    // Switches the long exposure on, waits `time` seconds of game time and hands back the context
    // that switches it off when disposed. A camera without effects has none: it hands back an
    // empty context at once.
    virtual Engine::Task<LongExposureContext> ShutterLongExposure(float time);

    static void Reflect(Engine::TypeBuilder<OpticalCameraBase>& t);

protected:
    // Takes the scene's two numbers into this camera's own record; they reach the picture when
    // the exposure is next worked out (the next ISO, shutter or aperture change).
    void OnExposureOverride(const SceneExposureOverrideEvent& e);

    Engine::Ref<Engine::Camera> m_camera;
    OpticalCameraData m_cameraData;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
