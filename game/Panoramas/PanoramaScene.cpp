/*
 * Drives one panorama scene through its life: Awake gathers and prepares the point handlers and
 * then registers the scene, Start does the work that needs them prepared, and OnDestroy takes the
 * registration back. The handler list filled in Awake is what Start walks again. OnFadeSequence is
 * called from outside once the scene is visible and sends its actions through DelayCall, which
 * runs a callback at once or hands it to a coroutine on this component.
 */
#include "game/Panoramas/PanoramaScene.h"

#include "engine/async/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/scene/Scene.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/GameFlow/MainScene.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Panoramas/MazeAchievement.h"
#include "game/Panoramas/NPClickedAchievement.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Photography/PhysicalCamera/SceneExposureOverrideEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/ViewExtension_CameraFocus.h"
#include "game/View/ViewManager.h"

namespace Tarn::Panoramas {

namespace {
const Engine::RegisterComponent<PanoramaScene> kPanoramaSceneComponent;
// The panorama watchers are registered with the scene that holds them, so that a program using
// panoramas always links them in.
const Engine::RegisterComponent<NPClickedAchievement> kNPClickedAchievementComponent;
const Engine::RegisterComponent<MazeAchievement> kMazeAchievementComponent;
}  // namespace

void PanoramaScene::Reflect(Engine::TypeBuilder<PanoramaScene>& t) {
    t.Field("Scene", &PanoramaScene::Scene);
    t.Field("m_onFadeIn", &PanoramaScene::m_onFadeIn);
    t.Field("CameraStartOrientation", &PanoramaScene::CameraStartOrientation);
    t.Field("isExposureOverride", &PanoramaScene::isExposureOverride);
    t.Field("exposureParam", &PanoramaScene::exposureParam);
}

void PanoramaScene::Awake() {
    // Every point handler of every loaded scene, inactive ones too (the scene being made is
    // among them: its objects exist before their creation hooks run).
    m_npHandlers.clear();
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            for (NPHandlerBase* handler : root->GetComponentsInChildren<NPHandlerBase>(true))
                m_npHandlers.emplace_back(handler);
    // Runs after the whole list is gathered, so no Init call can disturb the walk over the scenes.
    // A handler in a scene that stays loaded gets Init again whenever another panorama scene
    // wakes.
    for (const auto& ref : m_npHandlers)
        if (NPHandlerBase* handler = ref.get()) handler->Init();
    // Registering invokes OnSceneRegistered at once, so the handlers must be initialised by now.
    RegisterPanoramaScene();
    MainScene::Init();
}

void PanoramaScene::Start() {
    for (const auto& ref : m_npHandlers)
        if (NPHandlerBase* handler = ref.get()) handler->RegisterAndUpdateDisplay();
    if (!Basalt::MonoSingleton<ViewManager>::IsDestroyed())
        if (ViewManager* views = ViewManager::I())
            if (View* view = views->activeView())
                ViewExtension_CameraFocus::ForceOrientation(view, CameraStartOrientation);
    if (isExposureOverride)
        Utilities::DomainEvents::Raise(PhotographySystem::PhysicalCamera::SceneExposureOverrideEvent{
            std::make_shared<PhotographySystem::ExposureParam>(exposureParam)});
}

void PanoramaScene::OnDestroy() {
    UnregisterPanoramaScene();
}

void PanoramaScene::ResetScene() {
    m_onResetScene.Invoke();
}

void PanoramaScene::RegisterPanoramaScene() {
    if (PanoramaManager* manager = PanoramaManager::I()) manager->RegisterPanoramaScene(this);
}

void PanoramaScene::UnregisterPanoramaScene() {
    // During shutdown the manager may be gone before the scene; there is then no registration left
    // to take back.
    if (PanoramaManager::IsDestroyed() || !PanoramaManager::IsAwakened()) return;
    if (PanoramaManager* manager = PanoramaManager::I()) manager->UnregisterPanoramaHandler(this);
}

void PanoramaScene::OnFadeSequence() {
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(Common::ActionType::Panorama_End,
                                                                         Common::ActionState::End, Scene));
    // Each delay counts from this call, not from the entry before. Delays of 0, 1.5 and 1 raise
    // the first action at once, the third after 1 s and the second after 1.5 s.
    for (const Common::DelayActionEvent& entry : m_onFadeIn) {
        // The lambda holds its own shared pointer, so the event outlives any change to m_onFadeIn
        // during the wait.
        std::shared_ptr<Common::ActionEvent> event = entry.Event;
        DelayCall(entry.Delay, [event] {
            if (event) Utilities::DomainEvents::Raise(event);
        });
    }
}

void PanoramaScene::DelayCall(float time, std::function<void()> onDelay) {
    // The callback runs inside the call here, so with no delay its effects are complete when
    // DelayCall returns.
    if (time <= 0) {
        if (onDelay) onDelay();
        return;
    }
    StartCoroutine(DoDelayCall(time, std::move(onDelay)));
}

// Both parameters are taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the wait.
Engine::Routine PanoramaScene::DoDelayCall(float time, std::function<void()> onDelay) {
    co_await Engine::WaitForSeconds{time};
    if (onDelay) onDelay();
}

}  // namespace Tarn::Panoramas
