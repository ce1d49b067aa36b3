/*
 * Ties the optical record m_cameraData to what is on screen: Awake builds the effect controller
 * and one watch per record value and effect, and each watch calls back into the controller or the
 * render camera. Callbacks ignore the value they are handed and reread the record, so an effect
 * gets all its inputs together whichever of them changed. The subscriptions in m_observations
 * borrow this object and the controller, so OnDestroy ends them before the base is torn down.
 */
#include "game/Photography/PhysicalCamera/UniversalOpticalCamera.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "game/Photography/PhysicalCamera/PCCameraEffectController.h"

template struct Engine::RegisterComponent<Tarn::PhotographySystem::PhysicalCamera::UniversalOpticalCamera>;

namespace Tarn::PhotographySystem::PhysicalCamera {

void UniversalOpticalCamera::Awake() {
    OpticalCameraBase::Awake();
    // Must exist before the closures below, which keep its raw pointer.
    m_effectController = std::make_shared<PCCameraEffectController>(cameraEffectContext);

    OpticalCameraData& d = m_cameraData;
    CameraEffectControllerBase* c = m_effectController.get();
    // A controller whose effect is missing from the profile throws; the camera logs it and keeps
    // watching, so the other effects still follow.
    auto guarded = [this](const char* what, auto action) {
        // The returned handler copies action and the what pointer, so it outlives Awake; what must
        // therefore be a string literal or otherwise long-lived.
        return [this, what, action](auto) {
            try {
                action();
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("UniversalOpticalCamera.") + what + ": " + e.what(),
                                        this);
            }
        };
    };
    auto updateExposure = guarded("UpdateExposure", [&d, c] {
        c->UpdateExposure(d.aperture(), d.shutterSpeed(), static_cast<float>(d.iso()));
    });
    auto updateDoF =
        guarded("UpdateDoF", [&d, c] { c->UpdateDoF(d.focusDistance(), d.focalLength(), d.aperture()); });
    auto updateFilmGrain = guarded("UpdateFilmGrain", [&d, c] {
        c->UpdateFilmGrain(static_cast<float>(d.iso()), static_cast<float>(OpticalCameraData::kMinIso),
                           static_cast<float>(OpticalCameraData::kMaxIso));
    });
    auto updateCamera = guarded("UpdateCamera", [this] { UpdateCamera(); });

    auto aperture = [&d] { return d.aperture(); };
    auto shutter = [&d] { return d.shutterSpeed(); };
    auto iso = [&d] { return d.iso(); };
    auto focus = [&d] { return d.focusDistance(); };
    auto focal = [&d] { return d.focalLength(); };
    using Engine::Rx::ObserveEveryValueChanged;
    // Aperture, ISO and focal length each feed two effects and so are watched twice. Changing only
    // the aperture reruns exposure and depth of field and leaves grain and the render camera
    // alone.
    m_observations.push_back(ObserveEveryValueChanged(this, aperture).Subscribe(updateExposure));
    m_observations.push_back(ObserveEveryValueChanged(this, shutter).Subscribe(updateExposure));
    m_observations.push_back(ObserveEveryValueChanged(this, iso).Subscribe(updateExposure));
    m_observations.push_back(ObserveEveryValueChanged(this, aperture).Subscribe(updateDoF));
    m_observations.push_back(ObserveEveryValueChanged(this, focus).Subscribe(updateDoF));
    m_observations.push_back(ObserveEveryValueChanged(this, focal).Subscribe(updateDoF));
    m_observations.push_back(ObserveEveryValueChanged(this, iso).Subscribe(updateFilmGrain));
    m_observations.push_back(ObserveEveryValueChanged(this, focal).Subscribe(updateCamera));
}

void UniversalOpticalCamera::OnDestroy() {
    for (const auto& s : m_observations) s.Dispose();
    m_observations.clear();
    OpticalCameraBase::OnDestroy();
}

float UniversalOpticalCamera::GetExposureEV() {
    // 0 stands for no controller yet, as before Awake.
    return m_effectController ? m_effectController->GetExposure() : 0.0f;
}

void UniversalOpticalCamera::UpdateCamera() {
    if (Engine::Camera* camera = m_camera.get()) camera->SetFocalLength(m_cameraData.focalLength());
}

Engine::Task<LongExposureContext> UniversalOpticalCamera::ShutterLongExposure(float time) {
    // The local shared_ptr keeps the controller alive while the coroutine is suspended, and the
    // returned context takes the same one. Awake must have run, as the pointer is used directly.
    std::shared_ptr<CameraEffectControllerBase> controller = m_effectController;
    co_await Engine::AwaitRoutine(this, controller->DoLongExposure(time));
    co_return LongExposureContext(controller);
}

void UniversalOpticalCamera::Reflect(Engine::TypeBuilder<UniversalOpticalCamera>& t) {
    t.Base<OpticalCameraBase>();
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
