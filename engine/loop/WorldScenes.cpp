// Scenes: registration, single and additive loads, unloads, the active scene.
#include <algorithm>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldGuard.h"
#include "engine/scene/SceneLoadState.h"

namespace Engine {

// ---------------------------------------------------------------- scenes

World::SceneData* World::FindScene(int handle) {
    // The result points into m_scenes, so adding or erasing a scene can leave it dangling; across
    // handlers, hold on to the handle instead.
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
    // Persistent roots are kept apart from m_scenes; an unknown handle gives null.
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
    RequestSceneOp([this, n, mode] { DoLoadScene(n, mode); });
}

void World::RequestSceneOp(std::function<void()> op) {
    m_pendingSceneOps.push_back(std::move(op));
    // Inside a frame the operation waits for RunSceneOps; outside one it has run by the time this
    // returns, unless a pass is already running.
    if (!Time::s_inFrame) RunSceneOps(false);
}

void World::RunSceneOps(bool endOfFrame) {
    if (m_inSceneOps) return;  // the running pass takes it in its turn
    m_inSceneOps = true;
    // Asynchronous loads whose latency runs out join the queue highest priority first, in the
    // order they were asked among equals.
    if (endOfFrame) {
        // Sorts a copy, so m_sceneLoads stays in request order. Loads of priority 0, 5 and 5 that
        // expire together are queued second, third, first.
        auto loads = m_sceneLoads;
        std::stable_sort(loads.begin(), loads.end(),
                         [](const auto& a, const auto& b) { return a->priority > b->priority; });
        // A load is queued once, on the pass that takes framesLeft from 1 to 0: a latency of 2
        // means the second end of frame.
        for (auto& load : loads)
            if (load->framesLeft > 0 && --load->framesLeft == 0)
                m_pendingSceneOps.push_back([this, load] { FinishSceneLoad(load); });
    }
    while (!m_pendingSceneOps.empty()) {
        // Taken off the queue before it runs, because it may append operations; those run in this
        // same pass.
        auto op = std::move(m_pendingSceneOps.front());
        m_pendingSceneOps.pop_front();
        Guard(nullptr, op);
    }
    m_inSceneOps = false;
}

int World::DoLoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = m_sceneBuilders.find(name);
    if (it == m_sceneBuilders.end()) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been added to the build settings.");
        return 0;
    }
    auto builder = it->second;  // a handler may register scenes meanwhile
    if (mode == LoadSceneMode::Single) {
        // Handles are gathered first because DoUnloadScene erases from m_scenes.
        std::vector<int> handles;
        for (auto& s : m_scenes) handles.push_back(s.handle);
        for (int h : handles) DoUnloadScene(h);
    }
    // The entry exists before the builder runs, so the handle already resolves there. Loading one
    // scene twice gives two entries with different handles.
    m_scenes.push_back(SceneData{m_nextSceneHandle++, name, {}});
    int handle = m_scenes.back().handle;
    // An additive load becomes active only when the current active handle names no loaded scene.
    if (mode == LoadSceneMode::Single || !FindScene(m_activeScene)) m_activeScene = handle;
    int previousLoading = m_loadingScene;
    m_loadingScene = handle;
    Guard(nullptr, [&] { builder(Scene(handle)); });
    m_loadingScene = previousLoading;
    m_sceneLoaded.Walk(
        [&](const SceneLoadedCallback& cb) { Guard(nullptr, [&] { cb(Scene(handle), mode); }); });
    return handle;
}

void World::DoUnloadScene(int handle) {
    SceneData* s = FindScene(handle);
    if (!s) return;
    // Destroying one root can change the list or take others with it, so the walk uses a copy made
    // of references and skips those that are gone.
    std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
    for (auto& r : roots)
        if (GameObject* g = r.get()) DestroyGameObjectNow(g);
    // Pending destroys are processed while the scene's entry still exists. The entry is then
    // erased by handle, not through s, which handlers may have invalidated.
    ProcessDestroys();
    std::erase_if(m_scenes, [handle](const SceneData& d) { return d.handle == handle; });
    // With scenes 3, 5 and 8 loaded and 5 active, unloading 5 makes 3 active; 0 stands for none.
    if (m_activeScene == handle) m_activeScene = m_scenes.empty() ? 0 : m_scenes.front().handle;
}

bool World::UnloadScene(std::string_view name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) return false;
    int handle = scene.handle();
    // True means asked for, not done. A repeated request can hold the same handle, and
    // DoUnloadScene then finds nothing the second time.
    RequestSceneOp([this, handle] { DoUnloadScene(handle); });
    return true;
}

// ---------------------------------------------------------------- asynchronous loads

std::shared_ptr<SceneLoadState> World::LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                                      bool activateOnLoad, int priority) {
    auto load = std::make_shared<SceneLoadState>();
    load->priority = priority;
    load->name = std::string(name);
    load->mode = mode;
    load->activateOnLoad = activateOnLoad;
    if (!m_sceneBuilders.count(load->name)) {
        load->status = AsyncOperationStatus::Failed;
        load->error = "Scene '" + load->name +
                      "' couldn't be loaded because it has not been added to the build settings.";
        load->activated = true;  // nothing to wait for
        Debug::LogError(load->error);
        return load;
    }
    load->framesLeft = m_sceneLoadLatency;
    // A latency of zero or less skips the countdown but still goes through the queue, so outside a
    // frame the load can be finished on return.
    if (load->framesLeft > 0)
        m_sceneLoads.push_back(load);
    else
        RequestSceneOp([this, load] { FinishSceneLoad(load); });
    return load;
}

void World::FinishSceneLoad(const std::shared_ptr<SceneLoadState>& load) {
    std::erase(m_sceneLoads, load);
    // Only a load still pending is finished, so its callbacks run once.
    if (load->status != AsyncOperationStatus::None) return;
    // With activateOnLoad off, Succeeded means no scene exists yet; ActivateScene builds it.
    load->status = AsyncOperationStatus::Succeeded;
    if (load->activateOnLoad) {
        // Set before the load, so a handler that calls ActivateScene meanwhile doesn't build the
        // scene twice.
        load->activationAsked = true;
        load->scene = Scene(DoLoadScene(load->name, load->mode));
        load->activated = true;
    }
    // Moved out so that a callback adding to completed doesn't disturb the walk.
    auto callbacks = std::move(load->completed);
    load->completed.clear();
    for (auto& cb : callbacks) Guard(nullptr, cb);
}

void World::ActivateScene(const std::shared_ptr<SceneLoadState>& load) {
    if (!load || load->activationAsked) return;
    if (load->status != AsyncOperationStatus::Succeeded) {
        Debug::LogError("Scene '" + load->name + "' cannot be activated before it has loaded.");
        return;
    }
    // Marked at the request, not when the operation runs, so a second call in between is ignored.
    load->activationAsked = true;
    RequestSceneOp([this, load] {
        load->scene = Scene(DoLoadScene(load->name, load->mode));
        load->activated = true;
    });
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
    // Callers get a copy of the list, which they can walk while roots come and go, though the
    // pointers in it don't keep the objects alive.
    if (handle == kPersistentScene) return m_persistentRoots;
    const SceneData* s = FindScene(handle);
    return s ? s->roots : std::vector<GameObject*>{};
}
int World::SceneOf(const GameObject* go) const {
    // Only the root's handle counts; a child's own m_sceneHandle is not consulted.
    return go->m_transform->root()->gameObject()->m_sceneHandle;
}

}  // namespace Engine
