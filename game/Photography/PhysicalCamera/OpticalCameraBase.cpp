/*
 * Links a render camera to its optical data and effect settings, and takes scene exposure
 * overrides into those settings. It is registered for the override event from Awake to OnDestroy,
 * so a subclass overriding either one must call the base version to keep the pair matched.
 */
#include "game/Photography/PhysicalCamera/OpticalCameraBase.h"

#include "engine/render/Camera.h"
#include "game/Photography/PhysicalCamera/SceneExposureOverrideEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

using Utilities::DomainEvents;

Engine::Camera* OpticalCameraBase::activeCamera() const {
    return m_camera.get();
}

void OpticalCameraBase::SetActiveCamera(Engine::Camera* camera) {
    m_camera = camera;
}

void OpticalCameraBase::Awake() {
    DomainEvents::Register<&OpticalCameraBase::OnExposureOverride>(this);
}

void OpticalCameraBase::OnDestroy() {
    DomainEvents::Unregister<&OpticalCameraBase::OnExposureOverride>(this);
}

// The task is already complete and its context refers to no controller, so the time is ignored and
// disposing the context has no effect.
Engine::Task<LongExposureContext> OpticalCameraBase::ShutterLongExposure(float) {
    return Engine::Task<LongExposureContext>::FromResult(LongExposureContext());
}

void OpticalCameraBase::OnExposureOverride(const SceneExposureOverrideEvent& e) {
    // An event without a parameter record leaves the current values in place.
    if (!e.param) return;
    // The values are written into the existing record because the effect controllers keep
    // references to it; no controller is called here.
    cameraEffectContext.exposureParam.baseExposure = e.param->baseExposure;
    cameraEffectContext.exposureParam.exposureMultipier = e.param->exposureMultipier;
}

void OpticalCameraBase::Reflect(Engine::TypeBuilder<OpticalCameraBase>& t) {
    t.Field("cameraEffectContext", &OpticalCameraBase::cameraEffectContext);
    t.Field("m_camera", &OpticalCameraBase::m_camera);
    t.Field("m_cameraData", &OpticalCameraBase::m_cameraData);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
