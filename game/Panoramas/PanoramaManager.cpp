/*
 * Keeps two maps under the same panorama keys: the table rows, which say what can be shown, and
 * the live scenes, which add and remove themselves as they are created and destroyed.
 * SwitchPanorama ties them together: it checks the row, moves the current key, has LoadSceneAsync
 * remove the old scene and LoadPanoramaAsync bring in the new one, and then announces the change.
 * The table is built on first need if the branch was not ready in Awake. Several steps suspend, so
 * rows and scenes are looked up again after a wait instead of being held across it.
 */
#include "game/Panoramas/PanoramaManager.h"

#include <algorithm>

#include "audio/VixAudioManager.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/scene/Scene.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Common/Chapters/ChapterSetting.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Panoramas/PanoramaBackHandle.h"
#include "game/Panoramas/PanoramaScene.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/ViewManager.h"

namespace Tarn::Panoramas {

namespace {
const Engine::RegisterComponent<PanoramaManager> kPanoramaManagerComponent;
}

void PanoramaManager::Reflect(Engine::TypeBuilder<PanoramaManager>&) {}

PanoramaManager::PanoramaManager() : m_back(std::make_unique<PanoramaBackHandle>()) {}
// Defined here because the unique_ptr needs the complete PanoramaBackHandle type to delete it, and
// the header only declares that type.
PanoramaManager::~PanoramaManager() = default;

void PanoramaManager::Awake() {
    ComponentSingleton<PanoramaManager>::Awake();
    // A duplicate instance stops here and builds no table.
    if (IsDuplicate()) return;
    BuildTable();
}

void PanoramaManager::OnDestroy() {
    // The back stack must not keep a handle that dies with this manager.
    if (!Inputs::BackManager::IsDestroyed() && Inputs::BackManager::IsAwakened())
        if (Inputs::BackManager* back = Inputs::BackManager::I()) {
            // The handle may already be off the stack, since the last scene to unregister pops it,
            // so it is popped only if found.
            const auto stack = back->backableStack();
            if (std::find(stack.begin(), stack.end(), m_back.get()) != stack.end())
                back->Pop_Function(m_back.get());
        }
    ComponentSingleton<PanoramaManager>::OnDestroy();
}

// The map holds raw pointers into rows owned by m_table, so both are always replaced together.
// Without a branch or panorama table m_table stays null, and the next GetPanoramaInfo tries again.
// If two rows share a key, emplace keeps the first.
void PanoramaManager::BuildTable() const {
    m_panoramaSceneDict.clear();
    m_table.reset();
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->Panorama) return;
    m_table = branch->Panorama;
    for (const PanoramaInfo* info : m_table->Infos()) m_panoramaSceneDict.emplace(info->Key(), info);
}

const PanoramaInfo* PanoramaManager::GetPanoramaInfo(std::string_view key) const {
    if (!m_table) BuildTable();
    auto it = m_panoramaSceneDict.find(key);
    return it == m_panoramaSceneDict.end() ? nullptr : it->second;
}

PanoramaMode PanoramaManager::GetMode(std::string_view key) const {
    const PanoramaInfo* info = GetPanoramaInfo(key);
    return info ? info->Mode : PanoramaMode::Unknown;
}

// Null both for a key that never registered and for a scene object that is already gone.
PanoramaScene* PanoramaManager::GetPanoramaScene(std::string_view key) const {
    auto it = m_panoramaDict.find(key);
    return it == m_panoramaDict.end() ? nullptr : it->second.get();
}

::Tarn::View* PanoramaManager::View() const {
    if (Basalt::MonoSingleton<ViewManager>::IsDestroyed()) return nullptr;
    ViewManager* manager = ViewManager::I();
    return manager ? manager->Default.get() : nullptr;
}

std::string PanoramaManager::GetPanorama(Common::Chapter chapter) {
    // The result is also empty when no branch is loaded or no row matches the chapter.
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->Chapter) return "";
    for (const Common::ChapterInfo& info : branch->Chapter->Infos)
        if (info.Chapter == chapter)
            return info.PanoramaPostEffectSettings.empty() ? ""
                                                           : info.PanoramaPostEffectSettings.front().Panorama;
    return "";
}

void PanoramaManager::RegisterPanoramaScene(PanoramaScene* handler) {
    if (!handler) return;
    const std::string& key = handler->Scene;
    if (m_panoramaDict.count(key)) {
        // Refused; the handle is already on the back stack (a second push would be circular).
        Engine::Debug::LogError("Error Occurs: Instantiating PanoramaScene " + key + " is already exist.");
    } else {
        // A panorama scene opened on its own becomes current.
        if (m_current.empty()) m_current = key;
        m_panoramaDict.emplace(key, Engine::Ref<PanoramaScene>(handler));
        // A size of 1 right after an insert means the map was empty before, so the handle is
        // pushed once however many scenes follow. UnregisterPanoramaHandler pops it when the map
        // is empty again.
        if (m_panoramaDict.size() == 1) RegisterBackToMenuBtn();
    }
    // Raised for a refused duplicate as well, so a listener that needs the scene itself must still
    // look it up.
    OnSceneRegistered.Invoke();
}

void PanoramaManager::UnregisterPanoramaHandler(PanoramaScene* handler) {
    if (!handler) return;
    const std::string& key = handler->Scene;
    auto it = m_panoramaDict.find(key);
    // A refused duplicate shares its key with the registered scene, so the pointer must match too,
    // or destroying the duplicate would remove the other scene's entry. Raw() is used because this
    // call comes from the scene's own OnDestroy.
    if (it != m_panoramaDict.end() && it->second.Raw() == handler)
        m_panoramaDict.erase(it);
    else
        Engine::Debug::LogError("Error : Trying to unregister not registered panorama: " + key);
    if (m_panoramaDict.empty()) UnregisterBackToMenuBtn();
}

void PanoramaManager::RegisterBackToMenuBtn() {
    if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Push(m_back.get());
}

void PanoramaManager::UnregisterBackToMenuBtn() {
    if (Inputs::BackManager::IsDestroyed()) return;
    if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Pop(m_back.get());
}

Engine::Task<void> PanoramaManager::SwitchPanorama(std::string next, float delay) {
    const PanoramaInfo* row = GetPanoramaInfo(next);
    if (!row)
        throw Engine::InvalidOperationException("Error : Target Paranomic '" + next +
                                                "' is not set up yet!!");
    // Nothing is loaded for the current key; the scene is reset and the usual announcements still
    // go out, so a caller waiting for them is not left hanging.
    if (next == m_current) {
        Engine::Debug::Log("Switch pano same : " + m_current + " -> " + next);
        RaiseSameKeyLater().Forget();
        if (PanoramaScene* scene = GetPanoramaScene(next)) scene->ResetScene();
        co_return;
    }
    const std::string previousBefore = m_previous;
    const std::string currentBefore = m_current;
    // The keys move before the load, so the new scene finds its own key current when it registers.
    // From Previous A and Current B, a switch to C gives B and C; a failure restores A and B.
    m_previous = m_current;
    m_current = next;
    // Copied because the row may be gone if the table is rebuilt while the load is suspended.
    const std::string sceneName = row->Scene.sceneName;
    bool failed = false;
    std::exception_ptr failure;
    try {
        co_await LoadSceneAsync(m_previous, sceneName, delay);
    } catch (...) {
        failed = true;
        failure = std::current_exception();
    }
    if (failed) {
        // Current must not name a panorama that never loads while the flow waits for it.
        m_previous = previousBefore;
        m_current = currentBefore;
        Engine::Debug::LogWarning("Switch pano failed : " + currentBefore + " -> " + next + ", staying at '" +
                                  currentBefore + "'");
        std::rethrow_exception(failure);
    }
    // The row is looked up again: the table may have been reloaded during the load.
    OnPanoramaChanged(GetPanoramaInfo(next));
}

Engine::Task<void> PanoramaManager::RaiseSameKeyLater() {
    // Yielding first lets SwitchPanorama reach ResetScene before listeners hear of the switch.
    co_await Engine::Yield();
    OnSceneRegistered.Invoke();
    Utilities::DomainEvents::Raise(Common::PanoramaSwitchedEvent{GetPanoramaInfo(m_current)});
}

Engine::Task<void> PanoramaManager::LoadSceneAsync(std::string current, std::string nextScene, float delay) {
    // An empty key means there is no scene to leave, as on the first switch or after
    // UnloadCurrentScene.
    if (!current.empty()) {
        // The delay is spent here and again in LoadPanoramaAsync. With a delay of 2 the old scene
        // goes after 2 s and the new one is activated after 4 s at the earliest.
        if (delay > 0) co_await Engine::Delay(delay);
        PanoramaScene* scene = GetPanoramaScene(current);
        if (!scene)
            throw Engine::InvalidOperationException("Not registered panorama with Key : " + current + "!");
        scene->gameObject()->SetActive(false);
        if (const PanoramaInfo* row = GetPanoramaInfo(current))
            Engine::SceneManager::UnloadScene(row->Scene.sceneName);
    }
    co_await LoadPanoramaAsync(std::move(nextScene), delay);
}

Engine::Task<void> PanoramaManager::LoadPanoramaAsync(std::string nextScene, float delay) {
    const float start = Engine::Time::time();
    // The scene is loaded without being activated, so it can be held back until the delay has
    // passed; ActivateAsync below then brings it to life.
    m_lastLoad = Engine::Addressables::LoadSceneAsync(nextScene, Engine::LoadSceneMode::Additive, false, 100);
    Engine::SceneLoadHandle load = m_lastLoad;
    Engine::SceneInstance instance = co_await load.ToTask();
    // Load time counts towards the delay. With a delay of 2, a load of 0.5 s leaves 1.5 s to wait,
    // while a load of 3 s gives -1 and no wait.
    const float rest = delay - (Engine::Time::time() - start);
    if (rest >= 0) {
        const float wait = std::min(rest, delay);
        if (wait > 0) co_await Engine::Delay(wait);
    }
    co_await instance.ActivateAsync();
}

void PanoramaManager::OnPanoramaChanged(const PanoramaInfo* nextPanoramaInfo) {
    // The key may have left the table during the load; then neither the sound settings nor the
    // event go out.
    if (!nextPanoramaInfo) return;
    // Installed before the event, so listeners that start 3D sounds already get the new panorama's
    // settings.
    Vix::VixAudioManager::I()->ReplaceSpatialSettings(nextPanoramaInfo->spatialAudioSettings);
    Utilities::DomainEvents::Raise(Common::PanoramaSwitchedEvent{nextPanoramaInfo});
}

void PanoramaManager::UnloadCurrentScene() {
    // The row is looked up through m_current, so this must come before the key is cleared.
    if (!m_current.empty())
        if (const PanoramaInfo* row = GetPanoramaInfo(m_current))
            Engine::SceneManager::UnloadScene(row->Scene.sceneName);
    m_current.clear();
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace Tarn::Panoramas
