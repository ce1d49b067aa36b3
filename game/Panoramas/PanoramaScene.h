#pragma once
// The component at the root of every panorama scene. On creation it sets up every point handler
// of the loaded scenes and registers with PanoramaManager (and makes sure "_Main" is loaded beside
// a scene opened on its own); on its first frame it registers the handlers, faces the camera
// the scene's way and raises its exposure override. After the flow's entry fade, OnFadeSequence
// ends the panorama action and raises the scene's fade-in actions, each after its delay.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/DelayActionEvent.h"
#include "game/Photography/ExposureParam.h"

namespace Tarn {
class NPHandlerBase;
}

namespace Tarn::Panoramas {

class PanoramaScene : public Engine::MonoBehaviour {
public:
    // The panorama key of this scene: the key of its row in the panorama table.
    std::string Scene;
    std::vector<Common::DelayActionEvent> m_onFadeIn;
    // Raised when the flow switches to this panorama while it is already current.
    Engine::ListenerList<> m_onResetScene{Engine::WalkRule::Live};
    Engine::Quaternion CameraStartOrientation = Engine::Quaternion::identity();
    bool isExposureOverride = false;
    PhotographySystem::ExposureParam exposureParam;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ResetScene();
    void RegisterPanoramaScene();
    void UnregisterPanoramaScene();
    // Raises Panorama_End for this scene, then each fade-in action after its own delay.
    void OnFadeSequence();
    // At once for time <= 0; otherwise after time seconds of game time, unless this component
    // stops first.
    void DelayCall(float time, std::function<void()> onDelay);

    const std::vector<Engine::Ref<NPHandlerBase>>& NPHandlers() const { return m_npHandlers; }

    static void Reflect(Engine::TypeBuilder<PanoramaScene>& t);

private:
    Engine::Routine DoDelayCall(float time, std::function<void()> onDelay);

    std::vector<Engine::Ref<NPHandlerBase>> m_npHandlers;
};

}  // namespace Tarn::Panoramas
