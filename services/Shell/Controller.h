#pragma once
// The shell: the splash for at least 3 seconds and until the remote configuration is in (or a
// bounded wait has passed), then either the update view or the hand-over to the game scene.
#include <map>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "services/Shell/Configuration.h"
#include "services/Shell/RemoteConfigController.h"
#include "services/Shell/View.h"

namespace QuayDemo {

class Controller : public Engine::MonoBehaviour {
public:
    static constexpr float kSplashSeconds = 3.0f;

    std::string_view GetTypeName() const override { return "Controller"; }
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    void DisplayView(ViewId id);
    void ProceedToGame();
    ViewId CurrentView() const { return currentView; }
    bool IsGameSceneLoading() const { return isGameSceneLoading; }

    Engine::Ref<Configuration> config;
    Engine::Ref<Engine::GameObject> LoadingView;
    Engine::Ref<Engine::GameObject> UpdateGameView;
    Engine::Ref<RemoteConfigController> remoteConfig;

    static void Reflect(Engine::TypeBuilder<Controller>& t);

private:
    Engine::Routine Splash();
    void Activate(Engine::Scene scene);

    std::shared_ptr<DemoAppConfig> appConfig;
    std::map<ViewId, Engine::Ref<Engine::GameObject>> views;
    ViewId currentView = ViewId::Loading;
    bool isGameSceneLoading = false;
};

}  // namespace QuayDemo
