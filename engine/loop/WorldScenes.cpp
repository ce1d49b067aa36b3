// Scenes: registration, single and additive loads, unloads, the active scene.
#include <algorithm>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldGuard.h"

namespace Engine {

// ---------------------------------------------------------------- scenes

World::SceneData* World::FindScene(int handle) {
    for (auto& s : m_scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}
const World::SceneData* World::FindScene(int handle) const {
    for (auto& s : m_scenes)
        if (s.handle == handle) return &s;
    return nullptr;
}
std::vector<GameObject*>* World::RootListOf(int sceneHandle) {
    if (sceneHandle == kPersistentScene) return &m_persistentRoots;
    SceneData* s = FindScene(sceneHandle);
    return s ? &s->roots : nullptr;
}

void World::RegisterScene(std::string name, SceneManager::Builder builder) {
    m_sceneBuilders[std::move(name)] = std::move(builder);
}

void World::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::string n(name);
    if (!m_sceneBuilders.count(n)) {
        Debug::LogError("Scene '" + n +
                        "' couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    if (Time::s_inFrame)
        m_pendingSceneOps.push_back([this, n, mode] { DoLoadScene(n, mode); });
    else
        DoLoadScene(n, mode);
}

void World::DoLoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = m_sceneBuilders.find(name);
    if (it == m_sceneBuilders.end()) return;
    if (mode == LoadSceneMode::Single) {
        std::vector<int> handles;
        for (auto& s : m_scenes) handles.push_back(s.handle);
        for (int h : handles) DoUnloadScene(h);
    }
    m_scenes.push_back(SceneData{m_nextSceneHandle++, name, {}});
    int handle = m_scenes.back().handle;
    if (mode == LoadSceneMode::Single || !FindScene(m_activeScene)) m_activeScene = handle;
    int previousLoading = m_loadingScene;
    m_loadingScene = handle;
    auto builder = it->second;
    Guard(nullptr, [&] { builder(Scene(handle)); });
    m_loadingScene = previousLoading;
    m_sceneLoaded.Walk(
        [&](const SceneLoadedCallback& cb) { Guard(nullptr, [&] { cb(Scene(handle), mode); }); });
}

void World::DoUnloadScene(int handle) {
    SceneData* s = FindScene(handle);
    if (!s) return;
    std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
    for (auto& r : roots)
        if (GameObject* g = r.get()) DestroyGameObjectNow(g);
    ProcessDestroys();
    std::erase_if(m_scenes, [handle](const SceneData& d) { return d.handle == handle; });
    if (m_activeScene == handle) m_activeScene = m_scenes.empty() ? 0 : m_scenes.front().handle;
}

bool World::UnloadScene(std::string_view name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) return false;
    int handle = scene.handle();
    if (Time::s_inFrame)
        m_pendingSceneOps.push_back([this, handle] { DoUnloadScene(handle); });
    else
        DoUnloadScene(handle);
    return true;
}

bool World::SetActiveScene(Scene scene) {
    if (!FindScene(scene.handle())) return false;
    m_activeScene = scene.handle();
    return true;
}

Scene World::GetSceneByName(std::string_view name) const {
    for (auto& s : m_scenes)
        if (s.name == name) return Scene(s.handle);
    return Scene();
}

Scene World::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_scenes.size())) throw std::out_of_range("scene index");
    return Scene(m_scenes[index].handle);
}

int World::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb) {
    static const char kSceneLoadedKey = 0;  // removed by id: every callback shares one identity
    return static_cast<int>(
        m_sceneLoaded.Add(SceneLoadedCallback::Make(&kSceneLoadedKey, std::move(cb))).value);
}
void World::RemoveSceneLoaded(int id) {
    if (id > 0) m_sceneLoaded.Remove(ListenerId{static_cast<uint64_t>(id)});
}

bool World::SceneValid(int handle) const {
    return handle == kPersistentScene || FindScene(handle) != nullptr;
}
const std::string& World::SceneName(int handle) const {
    static const std::string empty;
    static const std::string persistent = "DontDestroyOnLoad";
    if (handle == kPersistentScene) return persistent;
    const SceneData* s = FindScene(handle);
    return s ? s->name : empty;
}
std::vector<GameObject*> World::SceneRoots(int handle) const {
    if (handle == kPersistentScene) return m_persistentRoots;
    const SceneData* s = FindScene(handle);
    return s ? s->roots : std::vector<GameObject*>{};
}
int World::SceneOf(const GameObject* go) const {
    return go->m_transform->root()->gameObject()->m_sceneHandle;
}

}  // namespace Engine
