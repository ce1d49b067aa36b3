/*
 * Runs the shell scene from its first view to the loading of the game scene. Awake shows the
 * loading view and starts Splash, which ends either in DisplayView for an update or in
 * ProceedToGame. ProceedToGame activates a scene that is already loaded or starts an asynchronous
 * load, with isGameSceneLoading keeping a second load from starting meanwhile. Start gives the
 * tracker its global metadata, and the focus and quit callbacks report until an AppLifecycleHook
 * exists.
 */
#include "services/Shell/Controller.h"

#include "engine/app/Application.h"
#include "engine/app/DeviceInfo.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/sdk/TelemetrySdk.h"
#include "services/Analytics/EventTrackerAPI.h"
#include "services/Shell/AppLifecycleHook.h"

namespace QuayDemo {

using Analytics::EventTrackerAPI;

void Controller::Awake() {
    if (config) appConfig = config->appConfig;
    views = {{ViewId::Loading, LoadingView}, {ViewId::UpdateGame, UpdateGameView}};
    currentView = ViewId::Loading;
    // Both views are hidden first, so whatever the scene left active, just the current one shows.
    // A view that was not set is skipped.
    for (auto& [id, view] : views)
        if (view) view->SetActive(false);
    if (views[currentView]) views[currentView]->SetActive(true);
    Engine::Debug::Log("[Controller] splash: the loading view");
    StartCoroutine(Splash());
    // As the publisher's shell does; the stand-in uploads nothing, a real SDK would need the
    // player's own consent here.
    Engine::Sdk::TelemetrySdk::SetTrackingConsent(true);
}

// Without a tracker there is nothing to fill in. The event source is added only when the settings
// carry a tracker configuration.
void Controller::Start() {
    auto* api = EventTrackerAPI::Instance();
    if (!api) return;
    api->SetGlobalMetaData(Analytics::MetaDataKeyNames::GameId, Engine::Application::identifier());
    api->SetGlobalMetaData(Analytics::MetaDataKeyNames::GameName, Engine::DeviceInfo::productName());
    if (appConfig && appConfig->eventTrackerApiConfig)
        api->SetGlobalMetaData(Analytics::MetaDataKeyNames::EventSource,
                               appConfig->eventTrackerApiConfig->eventSource);
}

Engine::Routine Controller::Splash() {
    // Taken before the fixed wait, so the bound counts from the start of the splash: with 3
    // seconds of splash and a bound of 10, at most about 7 more are spent waiting.
    double started = Engine::Time::unscaledTimeAsDouble();
    co_await Engine::WaitForSeconds{kSplashSeconds};
    double bound = appConfig ? appConfig->remoteConfigWaitSeconds : DemoAppConfig().remoteConfigWaitSeconds;
    // The condition is checked over later frames and holds a handle, not `this`: if the controller
    // is gone, it ends the wait instead of reading a dead object. With no remoteConfig set there
    // is nothing to wait for.
    Engine::Ref<Controller> self(this);
    Engine::WaitUntil ready{[self, started, bound] {
        return !self || !self->remoteConfig || self->remoteConfig->IsReady() ||
               Engine::Time::unscaledTimeAsDouble() - started >= bound;
    }};
    co_await ready;
    if (remoteConfig && !remoteConfig->IsReady())
        Engine::Debug::LogWarning("[Controller] the remote configuration is not in: the defaults hold");
    if (remoteConfig && remoteConfig->AppUpdateRequired()) {
        Engine::Debug::Log("[Controller] this version is below the minimum: the update view");
        DisplayView(ViewId::UpdateGame);
        co_return;
    }
    ProceedToGame();
}

void Controller::DisplayView(ViewId id) {
    // Indexing the map adds an empty handle for an id it lacks, so an unknown or unset view is
    // simply not switched.
    if (auto& current = views[currentView]) current->SetActive(false);
    currentView = id;
    if (auto& next = views[id]) next->SetActive(true);
}

void Controller::ProceedToGame() {
    if (auto* api = EventTrackerAPI::Instance()) api->Track(Analytics::Actions::GameStarted);
    // Made before the load, because the load can remove this controller and with it the focus and
    // quit reports.
    AppLifecycleHook::Ensure();
    std::string name = appConfig ? appConfig->gameSceneName : std::string();
    Engine::Scene loaded = Engine::SceneManager::GetSceneByName(name);
    // A game scene that is already loaded is only activated, not loaded a second time.
    if (loaded.IsValid() && loaded.isLoaded()) {
        Activate(loaded);
        return;
    }
    if (isGameSceneLoading) {
        Engine::Debug::Log("[Controller] the game scene is loading already");
        return;
    }
    isGameSceneLoading = true;
    Engine::Debug::Log("[Controller] handing over to " + name);
    // Asked for between frames, the load replaces the shell scene at once, this controller with
    // it: nothing below touches `this` but through the handle.
    Engine::Ref<Controller> self(this);
    auto load = Engine::Addressables::LoadSceneAsync(name, Engine::LoadSceneMode::Single, true, 100);
    load.Completed([self, name](const Engine::SceneLoadHandle& h) {
        if (!self) return;
        // Cleared on success and failure alike, so a later ProceedToGame can try again after a
        // failed load.
        self->isGameSceneLoading = false;
        if (h.Status() == Engine::AsyncOperationStatus::Succeeded) {
            self->Activate(h.Result().scene());
            return;
        }
        const std::string& why = h.OperationException();
        Engine::Debug::LogError("[Controller] the game scene " + name +
                                " failed to load: " + (why.empty() ? std::string("Unknown error") : why));
    });
}

void Controller::Activate(Engine::Scene scene) {
    if (!scene.IsValid()) {
        Engine::Debug::LogError("Attempted to activate an invalid game scene instance.");
        return;
    }
    Engine::Scene previous = Engine::SceneManager::GetActiveScene();
    // The new scene becomes active before the old one is unloaded. The comparison below keeps a
    // scene that was already active from unloading itself.
    Engine::SceneManager::SetActiveScene(scene);
    if (previous.IsValid() && !(previous == scene)) Engine::SceneManager::UnloadScene(previous.name());
}

// Either this controller or the hook reports, never both, so a focus change is not counted twice.
// The search includes inactive objects, as Ensure's does.
void Controller::OnApplicationFocus(bool hasFocus) {
    // Once the hand-over has made the lifecycle object, it reports instead.
    if (!Engine::World::Get().FindObjectOfType<AppLifecycleHook>(true))
        AppLifecycleHook::HandleFocus(hasFocus);
}

void Controller::OnApplicationQuit() {
    if (!Engine::World::Get().FindObjectOfType<AppLifecycleHook>(true)) AppLifecycleHook::HandleQuit();
}

void Controller::Reflect(Engine::TypeBuilder<Controller>& t) {
    t.Field("config", &Controller::config);
    t.Field("LoadingView", &Controller::LoadingView);
    t.Field("UpdateGameView", &Controller::UpdateGameView);
    t.Field("remoteConfig", &Controller::remoteConfig);
    t.Method("ProceedToGame", &Controller::ProceedToGame);
}

namespace {
const Engine::RegisterComponent<Controller> kControllerComponent;
}  // namespace

}  // namespace QuayDemo
