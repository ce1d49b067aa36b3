#include "engine/loop/World.h"

#include <algorithm>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/WorldGuard.h"
#include "engine/loop/WorldReset.h"
#include "engine/scene/SceneLoadState.h"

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
    RunDeferredCalls();
    ProcessDestroys();

    Time::s_inFrame = false;
    RunSceneOps(true);
    m_deferredPassRun = false;
}

void World::CallLater(std::function<void()> call, DeferTo when, const Object* owner) {
    if (!call) return;
    int frame = Time::s_frameCount;
    // Between frames, or once this frame's point has passed, "this frame" is already over.
    bool thisFrameOpen = Time::s_inFrame && !m_deferredPassRun;
    int due = (when == DeferTo::ThisFrame && thisFrameOpen) ? frame : frame + 1;
    m_deferred.push_back(DeferredCall{due, std::move(call), owner ? owner->State() : nullptr});
}

void World::RunDeferredCalls() {
    m_deferredPassRun = true;
    const int frame = Time::s_frameCount;
    std::vector<DeferredCall> due;
    std::erase_if(m_deferred, [&](DeferredCall& c) {
        if (c.dueFrame > frame) return false;
        due.push_back(std::move(c));
        return true;
    });
    for (auto& c : due) {
        if (c.owner && !c.owner->alive) continue;
        Guard(c.owner ? c.owner->object : nullptr, c.call);
    }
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
        // Updates from this frame on, unless Start disabled or destroyed it.
        if (ref && mb->m_enabledNotified) Enlist(mb);
    }
}

void World::Enlist(MonoBehaviour* mb) {
    if (mb->m_updateCall) AddToList(m_updaters, mb->m_updateIndex, mb, mb->m_updateCall);
    if (mb->m_lateUpdateCall) AddToList(m_lateUpdaters, mb->m_lateUpdateIndex, mb, mb->m_lateUpdateCall);
}

void World::RunUpdate(bool late) {
    auto& list = late ? m_lateUpdaters : m_updaters;
    // Entries added meanwhile wait for the next frame; removed ones read as holes. The list may
    // grow (and move) inside a call, so each entry is read afresh.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // A component's own fields start right after the engine's part; fetch a few ahead.
        if (i + 4 < n)
            if (MonoBehaviour* ahead = list[i + 4].mb)
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + sizeof(MonoBehaviour));
        UpdateEntry e = list[i];
        if (!e.mb) continue;
        Guard(e.mb, [e] { e.call(e.mb); });
    }
    CompactList(list, late);
}

void World::AddToList(std::vector<UpdateEntry>& list, int& index, MonoBehaviour* mb,
                      void (*call)(MonoBehaviour*)) {
    if (index >= 0) return;
    index = static_cast<int>(list.size());
    list.push_back(UpdateEntry{mb, call});
}

void World::RemoveFromList(std::vector<UpdateEntry>& list, int& index, int& holes) {
    if (index < 0) return;
    list[index].mb = nullptr;
    index = -1;
    ++holes;
}

void World::CompactList(std::vector<UpdateEntry>& list, bool late) {
    int& holes = late ? m_lateUpdaterHoles : m_updaterHoles;
    if (holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        UpdateEntry e = list[r];
        if (!e.mb) continue;
        (late ? e.mb->m_lateUpdateIndex : e.mb->m_updateIndex) = static_cast<int>(w);
        list[w++] = e;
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
    TearDown();
}

void World::TearDown() {
    m_shutDown = true;
    // Scene operations asked for by destruction handlers have no world left to run in.
    m_inSceneOps = true;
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
    ResetSchedulers();
    m_pendingSceneOps.clear();
    m_inSceneOps = false;
}

void World::Reset() {
    // As at the end of a process: no handler runs (they may reach what a finished test has
    // already freed). Routine and task frames go first, then the objects, every handle reading
    // as destroyed before any of them is freed.
    m_shutDown = true;
    m_inSceneOps = true;
    ResetSchedulers();
    for (auto& [key, owned] : m_objects) {
        owned->m_dying = true;
        for (auto& c : owned->m_components) {
            c->m_destroyQueued = true;
            c->MarkDead();
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->m_destroyCts)
                mb->m_destroyCts->Abandon();
        }
        owned->MarkDead();
    }
    m_updaters.clear();
    m_lateUpdaters.clear();
    auto objects = std::move(m_objects);
    objects.clear();
    m_inSceneOps = false;
    m_objects.clear();
    m_scenes.clear();
    m_persistentRoots.clear();
    m_sceneBuilders.clear();
    m_sceneLoaded.Clear();
    m_sceneLoads.clear();
    m_pendingSceneOps.clear();
    m_scenes.push_back(SceneData{m_nextSceneHandle++, "Untitled", {}});
    m_activeScene = m_scenes.back().handle;
    m_loadingScene = 0;
    m_sceneLoadLatency = 0;
    m_updaterHoles = m_lateUpdaterHoles = 0;
    m_startQueue.clear();
    m_destroyQueue.clear();
    m_deferred.clear();
    m_deferredPassRun = false;
    for (auto& hooks : m_hooks) hooks.Clear();
    m_hookIds.clear();
    m_inEndOfFrame = false;
    m_buildDepth = 0;
    m_pendingBuildRoots.clear();
    ++m_hierarchyVersion;
    // Ids (hooks, scene handles) keep counting, so a stale id from before never names a new thing.
    Time::s_deltaTime = Time::s_unscaledDeltaTime = 0;
    Time::s_time = Time::s_unscaledTime = 0;
    Time::s_timeScale = 1;
    Time::s_frameCount = 0;
    Time::s_inFrame = false;
    m_shutDown = false;
    WorldReset::RunAll();
}

}  // namespace Engine
