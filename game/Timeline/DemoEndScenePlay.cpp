/*
 * Connects a timeline to the camera that is active at the moment of each call, since the
 * controller is looked up afresh and not stored. Bind has to run before the timeline stops,
 * because only there is OnPlayableEnd subscribed. Without a camera, the position reset and the
 * field-of-view reset do nothing.
 */
#include "game/Timeline/DemoEndScenePlay.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/Registration.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/View/CameraManager.h"
#include "game/View/ViewManager.h"

namespace Tarn {

void DemoEndScenePlay::Reflect(Engine::TypeBuilder<DemoEndScenePlay>& t) {
    t.Field("playableDirector", &DemoEndScenePlay::playableDirector);
    t.Field("targetTrackName", &DemoEndScenePlay::targetTrackName);
    t.Field("resetFovTime", &DemoEndScenePlay::resetFovTime);
}

Controllers::CameraController* DemoEndScenePlay::_camController() const {
    // Asked only of a manager that exists: looking must not make one.
    ViewManager* views = ViewManager::IsAwakened() ? ViewManager::I() : nullptr;
    CameraManager* cameras = views ? views->camManager() : nullptr;
    return cameras ? cameras->activeController() : nullptr;
}

void DemoEndScenePlay::Bind() {
    Engine::PlayableDirector* director = playableDirector.get();
    if (!director) return;
    // With no active camera the animator is null and the track is bound to null, but the stop
    // handler is still added below.
    Controllers::CameraController* controller = _camController();
    Engine::Animator* animator = controller ? controller->GetComponent<Engine::Animator>() : nullptr;
    if (director->playableAsset) {
        for (const Engine::TrackAsset* track : director->playableAsset->GetOutputTracks()) {
            // Both kind and name must match, so a track of another kind with the same name is
            // passed over; the first match wins.
            if (track->kind != Engine::TrackKind::Animation || track->name != targetTrackName) continue;
            director->SetGenericBinding(track, animator);
            break;
        }
    }
    director->stopped.Add(
        Engine::Callback<Engine::PlayableDirector*>::Bind<&DemoEndScenePlay::OnPlayableEnd>(this));
}

void DemoEndScenePlay::OnPlayableEnd(Engine::PlayableDirector*) {
    if (Controllers::CameraController* controller = _camController()) controller->ResetPos();
}

Engine::Task<void> DemoEndScenePlay::ResetCameraFOV() {
    // Without a camera the task completes without waiting for resetFovTime.
    if (Controllers::CameraController* controller = _camController())
        co_await controller->ResetFOV_Anim(resetFovTime);
}

}  // namespace Tarn

template struct Engine::RegisterComponent<Tarn::DemoEndScenePlay>;
