#include "engine/loop/World.h"

#include <algorithm>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/WorldGuard.h"

namespace Engine {

World& World::Get() {
    // Never destroyed: objects and suspended routines stay reachable until the process ends,
    // and nothing runs during static destruction.
    static World* world = new World();
    return *world;
}

World::World() {
    m_scenes.push_back(SceneData{m_nextSceneHandle++, "Untitled", {}});
    m_activeScene = m_scenes.back().handle;
}

// ---------------------------------------------------------------- loop

void World::Tick(float deltaTime) {
    if (m_shutDown) return;
    if (deltaTime < 0) deltaTime = 0;
    Time::s_frameCount += 1;
    Time::s_unscaledDeltaTime = deltaTime;
    Time::s_deltaTime = deltaTime * Time::s_timeScale;
    Time::s_unscaledTime += deltaTime;
    Time::s_time += static_cast<double>(Time::s_deltaTime);
    Time::s_inFrame = true;

    RunHooks(FramePhase::Input);
    RunStart();
    RunUpdate(false);
    RunRoutines(false);
    RunTasks(false);
    RunHooks(FramePhase::AfterUpdate);
    RunUpdate(true);
    RunHooks(FramePhase::Render);
    m_inEndOfFrame = true;
    RunRoutines(true);
    RunTasks(true);
    RunHooks(FramePhase::EndOfFrame);
    m_inEndOfFrame = false;
    ProcessDestroys();

    Time::s_inFrame = false;
    auto ops = std::move(m_pendingSceneOps);
    m_pendingSceneOps.clear();
    for (auto& op : ops) op();
}

void World::RunFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames && !m_shutDown; ++i) Tick(deltaTime);
}

void World::RunFor(float seconds, float deltaTime) {
    if (deltaTime <= 0) return;
    double end = Time::s_unscaledTime + seconds - 1e-9;
    while (Time::s_unscaledTime < end && !m_shutDown) Tick(deltaTime);
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
    static const char kHookKey = 0;
    int id = m_nextId++;
    // Removed by id: every hook shares one identity.
    ListenerId entry = m_hooks[static_cast<size_t>(phase)].Add(Action::Make(&kHookKey, std::move(hook)));
    m_hookIds.emplace(id, HookId{phase, entry});
    return id;
}

void World::RemoveHook(int id) {
    // The hook may be the one running (a stream disposed from its own notification): the list
    // keeps its callable until the walk is over.
    auto it = m_hookIds.find(id);
    if (it == m_hookIds.end()) return;
    m_hooks[static_cast<size_t>(it->second.phase)].Remove(it->second.entry);
    m_hookIds.erase(it);
}

void World::RunHooks(FramePhase phase) {
    m_hooks[static_cast<size_t>(phase)].Walk([this](const Action& hook) { Guard(nullptr, hook); });
}

void World::RunStart() {
    auto queue = std::move(m_startQueue);
    m_startQueue.clear();
    for (auto& ref : queue) {
        MonoBehaviour* mb = ref.get();
        if (!mb) continue;
        mb->m_inStartQueue = false;
        if (mb->m_started || !mb->m_enabledNotified || mb->m_destroyQueued) continue;
        mb->m_started = true;
        Guard(mb, [mb] { mb->Start(); });
    }
}

void World::RunUpdate(bool late) {
    auto& list = late ? m_lateUpdaters : m_updaters;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        MonoBehaviour* mb = list[i];
        if (!mb || !mb->m_started) continue;
        if (late)
            Guard(mb, [mb] { mb->LateUpdate(); });
        else
            Guard(mb, [mb] { mb->Update(); });
    }
    CompactList(list, late);
}

void World::AddToList(std::vector<MonoBehaviour*>& list, int& index, MonoBehaviour* mb) {
    if (index >= 0) return;
    index = static_cast<int>(list.size());
    list.push_back(mb);
}

void World::RemoveFromList(std::vector<MonoBehaviour*>& list, int& index, int& holes) {
    if (index < 0) return;
    list[index] = nullptr;
    index = -1;
    ++holes;
}

void World::CompactList(std::vector<MonoBehaviour*>& list, bool late) {
    int& holes = late ? m_lateUpdaterHoles : m_updaterHoles;
    if (holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        MonoBehaviour* mb = list[r];
        if (!mb) continue;
        (late ? mb->m_lateUpdateIndex : mb->m_updateIndex) = static_cast<int>(w);
        list[w++] = mb;
    }
    list.resize(w);
    holes = 0;
}

// ---------------------------------------------------------------- application

void World::SendApplicationFocus(bool hasFocus) {
    for (auto* mb : FindObjectsOfType<MonoBehaviour>()) {
        Ref<MonoBehaviour> r(mb);
        if (r) Guard(mb, [mb, hasFocus] { mb->OnApplicationFocus(hasFocus); });
    }
}

void World::SendApplicationPause(bool isPaused) {
    for (auto* mb : FindObjectsOfType<MonoBehaviour>()) {
        Ref<MonoBehaviour> r(mb);
        if (r) Guard(mb, [mb, isPaused] { mb->OnApplicationPause(isPaused); });
    }
}

void World::Shutdown() {
    if (m_shutDown) return;
    std::vector<Ref<MonoBehaviour>> all;
    for (auto* mb : FindObjectsOfType<MonoBehaviour>()) all.emplace_back(mb);
    for (auto& r : all)
        if (MonoBehaviour* mb = r.get()) Guard(mb, [mb] { mb->OnApplicationQuit(); });
    m_shutDown = true;
    // Everything goes, persistent objects included; objects made by destruction handlers too.
    for (int pass = 0; pass < 8 && !m_objects.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (auto& s : m_scenes)
            for (GameObject* g : s.roots) roots.emplace_back(g);
        for (GameObject* g : m_persistentRoots) roots.emplace_back(g);
        for (auto& r : roots)
            if (GameObject* g = r.get()) DestroyGameObjectNow(g);
        ProcessDestroys();
    }
    for (auto& s : m_routines) s->DestroyFrames();
    m_routines.clear();
    m_taskWaits.clear();
    auto frames = std::move(m_taskFrames);
    m_taskFrames.clear();
    for (void* f : frames) std::coroutine_handle<>::from_address(f).destroy();
}

}  // namespace Engine
