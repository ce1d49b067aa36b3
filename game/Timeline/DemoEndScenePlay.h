#pragma once
// The demo-end content's hookup of its timeline to the active panorama camera: Bind drives the
// camera's animator from the named animation track and puts the camera back when the timeline
// stops; ResetCameraFOV eases the field of view back. The scene's own events call both.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/timeline/PlayableDirector.h"

namespace Tarn::Controllers {
class CameraController;
}

namespace Tarn {

class DemoEndScenePlay : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "DemoEndScenePlay"; }
    static void Reflect(Engine::TypeBuilder<DemoEndScenePlay>& t);

    Engine::Ref<Engine::PlayableDirector> playableDirector;
    std::string targetTrackName;
    float resetFovTime = 1;

    // The active view's camera controller; null when there is none.
    Controllers::CameraController* _camController() const;

    void Bind();
    void OnPlayableEnd(Engine::PlayableDirector* director);
    Engine::Task<void> ResetCameraFOV();
};

inline const Engine::RegisterComponent<DemoEndScenePlay> kDemoEndScenePlayComponent;

}  // namespace Tarn
