#include "engine/loop/World.h"

#include <algorithm>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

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

template <class F>
void World::Guard(const Object* context, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogException(std::current_exception(), context);
    }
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
    int id = m_nextId++;
    m_hooks.push_back(std::make_shared<Hook>(Hook{id, phase, std::move(hook)}));
    return id;
}

void World::RemoveHook(int id) {
    for (auto& h : m_hooks)
        if (h->id == id) h->fn = nullptr;
}

void World::RunHooks(FramePhase phase) {
    size_t n = m_hooks.size();
    for (size_t i = 0; i < n && i < m_hooks.size(); ++i) {
        std::shared_ptr<Hook> h = m_hooks[i];  // a hook may add hooks (reallocating the list)
        if (h->phase != phase || !h->fn) continue;
        Guard(nullptr, h->fn);
    }
    std::erase_if(m_hooks, [](const std::shared_ptr<Hook>& h) { return !h->fn; });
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

// ---------------------------------------------------------------- lifecycle

void World::Enable(MonoBehaviour* mb) {
    if (mb->m_enabledNotified || mb->m_destroyQueued) return;
    mb->m_enabledNotified = true;
    if (mb->m_hasUpdate) AddToList(m_updaters, mb->m_updateIndex, mb);
    if (mb->m_hasLateUpdate) AddToList(m_lateUpdaters, mb->m_lateUpdateIndex, mb);
    if (!mb->m_started && !mb->m_inStartQueue) {
        mb->m_inStartQueue = true;
        m_startQueue.emplace_back(mb);
    }
    Guard(mb, [mb] { mb->OnEnable(); });
}

void World::Disable(MonoBehaviour* mb) {
    if (!mb->m_enabledNotified) return;
    mb->m_enabledNotified = false;
    RemoveFromList(m_updaters, mb->m_updateIndex, m_updaterHoles);
    RemoveFromList(m_lateUpdaters, mb->m_lateUpdateIndex, m_lateUpdaterHoles);
    Guard(mb, [mb] { mb->OnDisable(); });
}

void World::OnAttached(GameObject* go, Component* c) {
    ++m_hierarchyVersion;
    auto* mb = dynamic_cast<MonoBehaviour*>(c);
    if (!mb || !go->m_activeInHierarchy || go->m_pendingAwake) return;
    Ref<MonoBehaviour> keep(mb);
    mb->m_awoken = true;
    Guard(mb, [mb] { mb->Awake(); });
    if (keep && mb->enabled() && go->m_activeInHierarchy) Enable(mb);
}

void World::OnEnabledChanged(Behaviour* b) {
    ++m_hierarchyVersion;
    auto* mb = dynamic_cast<MonoBehaviour*>(b);
    if (!mb || !mb->m_awoken || !mb->gameObject()->m_activeInHierarchy) return;
    if (mb->enabled())
        Enable(mb);
    else
        Disable(mb);
}

void World::OnSetActive(GameObject* go) {
    ++m_hierarchyVersion;
    Transform* p = go->m_transform->parent();
    RefreshActive(go, p ? p->gameObject()->m_activeInHierarchy : true);
}

void World::OnParentChanged(GameObject* go, Transform* oldParent) {
    ++m_hierarchyVersion;
    Transform* p = go->m_transform->parent();
    if (!p && oldParent) {
        // Became a root: joins the scene of its former root.
        GameObject* formerRoot = oldParent->root()->gameObject();
        go->m_sceneHandle = formerRoot->m_sceneHandle;
        if (auto* roots = RootListOf(go->m_sceneHandle)) roots->push_back(go);
    } else if (p && !oldParent) {
        if (auto* roots = RootListOf(go->m_sceneHandle)) std::erase(*roots, go);
    }
    RefreshActive(go, p ? p->gameObject()->m_activeInHierarchy : true);
}

void World::RefreshActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->m_activeSelf;
    if (now == go->m_activeInHierarchy) return;
    go->m_activeInHierarchy = now;
    if (go->m_pendingAwake) {
        for (Transform* child : go->m_transform->Children()) RefreshActive(child->gameObject(), now);
        return;
    }
    Ref<GameObject> keep(go);
    std::vector<Ref<Component>> comps;
    comps.reserve(go->m_components.size());
    for (auto& c : go->m_components) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        auto* mb = dynamic_cast<MonoBehaviour*>(ref.get());
        if (!mb || mb->m_destroyQueued) continue;
        if (go->m_activeInHierarchy != now) break;  // a hook switched it back
        if (now) {
            if (!mb->m_awoken) {
                mb->m_awoken = true;
                Guard(mb, [mb] { mb->Awake(); });
            }
            if (ref && mb->enabled() && go->m_activeInHierarchy) Enable(mb);
        } else {
            Disable(mb);
            StopRoutinesOf(mb);
        }
    }
    if (!keep || go->m_activeInHierarchy != now) return;
    std::vector<Ref<Transform>> children(go->m_transform->Children().begin(),
                                         go->m_transform->Children().end());
    for (auto& child : children)
        if (child) RefreshActive(child->gameObject(), go->m_activeInHierarchy);
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    return CreateGameObject(std::move(name), parent, std::unique_ptr<Transform>(new Transform()),
                            "Transform");
}

GameObject* World::CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                                    std::string_view typeName) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    m_objects.emplace(go, std::move(owned));
    go->m_transform = t.get();
    static_cast<Component*>(t.get())->m_typeName = typeName;
    static_cast<Component*>(t.get())->m_gameObject = go;
    go->m_components.push_back(std::move(t));
    go->m_sceneHandle = m_loadingScene ? m_loadingScene : m_activeScene;
    go->m_pendingAwake = m_buildDepth > 0;
    if (auto* roots = RootListOf(go->m_sceneHandle)) roots->push_back(go);
    if (parent) go->m_transform->SetParent(parent, false);
    return go;
}

void World::EndBuild(const std::vector<GameObject*>& roots) {
    ++m_hierarchyVersion;
    if (m_buildDepth > 0) --m_buildDepth;
    for (GameObject* r : roots)
        if (r) m_pendingBuildRoots.emplace_back(r);
    if (m_buildDepth > 0) return;  // an enclosing build wakes everything at its end
    auto pendingRoots = std::move(m_pendingBuildRoots);
    m_pendingBuildRoots.clear();
    std::vector<Ref<GameObject>> order;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        if (!g->m_pendingAwake) return;
        g->m_pendingAwake = false;
        order.emplace_back(g);
        for (Transform* child : g->m_transform->Children()) collect(child->gameObject());
    };
    for (auto& root : pendingRoots)
        if (root) collect(root.get());
    for (auto& ref : order) {
        GameObject* go = ref.get();
        if (!go || !go->m_activeInHierarchy) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : go->m_components) comps.emplace_back(c.get());
        for (auto& cref : comps) {
            auto* mb = dynamic_cast<MonoBehaviour*>(cref.get());
            if (!mb || mb->m_awoken || mb->m_destroyQueued || !go->m_activeInHierarchy) continue;
            mb->m_awoken = true;
            Guard(mb, [mb] { mb->Awake(); });
            if (cref && mb->enabled() && go->m_activeInHierarchy) Enable(mb);
        }
    }
}

Transform* World::ReplaceTransform(GameObject* go, std::unique_ptr<Transform> t, std::string_view typeName) {
    ++m_hierarchyVersion;
    Transform* old = go->m_transform;
    Transform* fresh = t.get();
    static_cast<Component*>(fresh)->m_typeName = typeName;
    static_cast<Component*>(fresh)->m_gameObject = go;
    fresh->m_parent = old->m_parent;
    fresh->m_children = std::move(old->m_children);
    old->m_children.clear();
    for (Transform* c : fresh->m_children) c->m_parent = fresh;
    if (Transform* p = old->m_parent) std::replace(p->m_children.begin(), p->m_children.end(), old, fresh);
    fresh->m_localPosition = old->m_localPosition;
    fresh->m_localRotation = old->m_localRotation;
    fresh->m_localScale = old->m_localScale;
    old->m_parent = nullptr;
    old->MarkDead();
    for (auto& c : go->m_components)
        if (c.get() == old) {
            c = std::move(t);
            break;
        }
    go->m_transform = fresh;
    return fresh;
}

void World::QueueDestroy(Object* obj) {
    if (!obj || !obj->IsAlive() || obj->m_destroyQueued) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the object instead.",
                        obj);
        return;
    }
    obj->m_destroyQueued = true;
    m_destroyQueue.emplace_back(obj);
}

void World::MarkSurvive(GameObject* go) {
    GameObject* root = go->m_transform->root()->gameObject();
    if (root->m_sceneHandle == kPersistentScene) return;
    if (auto* roots = RootListOf(root->m_sceneHandle)) std::erase(*roots, root);
    root->m_sceneHandle = kPersistentScene;
    m_persistentRoots.push_back(root);
}

void World::ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->IsAlive()) return;
        if (!includeInactive && !go->m_activeInHierarchy) return;
        fn(go);
        for (Transform* child : go->m_transform->Children()) walk(child->gameObject());
    };
    for (const auto& scene : m_scenes)
        for (GameObject* root : std::vector<GameObject*>(scene.roots)) walk(root);
    for (GameObject* root : std::vector<GameObject*>(m_persistentRoots)) walk(root);
}

void World::ProcessDestroys() {
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& ref : queue) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyGameObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
}

void World::DestroyGameObjectNow(GameObject* go) {
    ++m_hierarchyVersion;
    // The whole subtree, parents before children.
    std::vector<GameObject*> tree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        tree.push_back(g);
        for (Transform* child : g->m_transform->Children()) collect(child->gameObject());
    };
    collect(go);
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (GameObject* g : tree) {
        g->m_destroyQueued = true;
        for (auto& c : g->m_components) {
            c->m_destroyQueued = true;
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) behaviours.emplace_back(mb);
        }
    }
    for (auto& ref : behaviours)
        if (MonoBehaviour* mb = ref.get()) {
            Disable(mb);
            StopRoutinesOf(mb);
        }
    for (auto& ref : behaviours)
        if (MonoBehaviour* mb = ref.get()) {
            if (mb->m_awoken) Guard(mb, [mb] { mb->OnDestroy(); });
            if (mb->m_destroyCts) mb->m_destroyCts->Cancel();
        }
    // Unhook from the parent or the scene, then free the subtree.
    if (Transform* p = go->m_transform->m_parent) {
        std::erase(p->m_children, go->m_transform);
        go->m_transform->m_parent = nullptr;
    } else if (auto* roots = RootListOf(go->m_sceneHandle)) {
        std::erase(*roots, go);
    }
    for (GameObject* g : tree) {
        for (auto& c : g->m_components) {
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) {
                RemoveFromList(m_updaters, mb->m_updateIndex, m_updaterHoles);
                RemoveFromList(m_lateUpdaters, mb->m_lateUpdateIndex, m_lateUpdaterHoles);
            }
            c->MarkDead();
        }
        g->MarkDead();
    }
    for (GameObject* g : tree) m_objects.erase(g);
}

void World::DestroyComponentNow(Component* c) {
    ++m_hierarchyVersion;
    GameObject* go = c->m_gameObject;
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
        Ref<MonoBehaviour> keep(mb);
        Disable(mb);
        StopRoutinesOf(mb);
        if (mb->m_awoken) Guard(mb, [mb] { mb->OnDestroy(); });
        if (mb->m_destroyCts) mb->m_destroyCts->Cancel();
        if (!keep) return;
        RemoveFromList(m_updaters, mb->m_updateIndex, m_updaterHoles);
        RemoveFromList(m_lateUpdaters, mb->m_lateUpdateIndex, m_lateUpdaterHoles);
    }
    c->MarkDead();
    auto& list = go->m_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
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

// ---------------------------------------------------------------- routines

Coroutine World::StartRoutine(MonoBehaviour* host, Routine routine) {
    if (!routine) return {};
    if (!host->gameObject()->m_activeInHierarchy) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                            host->gameObject()->name() + "' is inactive!",
                        host);
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->host = Ref<MonoBehaviour>(host);
    auto h = routine.Release();
    h.promise().root = state.get();
    state->top = h;
    state->current = h;
    m_routines.push_back(state);
    ResumeRoutine(state);
    return Coroutine(state);
}

void World::ResumeRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->stopped || !state->current) return;
    MonoBehaviour* host = state->host.get();
    if (!host || !host->gameObject()->m_activeInHierarchy) {
        StopRoutine(state);
        return;
    }
    state->wait = WaitKind::None;
    state->running = true;
    auto keep = state;
    state->current.resume();
    state->running = false;
    if (state->stopped) {
        state->DestroyFrames();
        return;
    }
    if (state->done) FinishRoutine(state);
}

void World::FinishRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->error) {
        auto err = state->error;
        state->error = nullptr;
        Debug::LogException(err, state->host.get());
    }
    state->DestroyFrames();
    auto waiters = std::move(state->waiters);
    for (auto& w : waiters)
        if (auto ws = w.lock())
            if (ws->wait == WaitKind::Coroutine && ws->waitingOn.lock() == state) ResumeRoutine(ws);
}

void World::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->stopped) return;
    state->stopped = true;
    if (!state->running) state->DestroyFrames();
}

void World::StopRoutinesOf(const MonoBehaviour* host) {
    size_t n = m_routines.size();
    for (size_t i = 0; i < n && i < m_routines.size(); ++i) {
        auto s = m_routines[i];
        if (s->host.Raw() == host) StopRoutine(s);
    }
}

void World::SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                           std::function<bool()> until) {
    root->current = h;
    root->wait = kind;
    root->queuedFrame = Time::s_frameCount;
    root->queuedInFrame = m_inEndOfFrame;
    if (kind == WaitKind::Seconds) root->resumeAt = Time::s_time + seconds;
    if (kind == WaitKind::SecondsRealtime) root->resumeAt = Time::s_unscaledTime + seconds;
    root->until = std::move(until);
}

void World::WaitForRoutine(RoutineState* root, std::coroutine_handle<> h,
                           const std::shared_ptr<RoutineState>& target) {
    root->current = h;
    root->wait = WaitKind::Coroutine;
    root->queuedFrame = Time::s_frameCount;
    root->waitingOn = target;
    // Find our own shared state to register as a waiter.
    for (auto& s : m_routines)
        if (s.get() == root) {
            target->waiters.push_back(s);
            break;
        }
}

void World::RunRoutines(bool endOfFrame) {
    const int frame = Time::s_frameCount;
    size_t n = m_routines.size();
    for (size_t i = 0; i < n && i < m_routines.size(); ++i) {
        std::shared_ptr<RoutineState> s = m_routines[i];
        if (s->done || s->stopped || s->running) continue;
        bool due = false;
        switch (s->wait) {
            case WaitKind::NextFrame:
                due = !endOfFrame && s->queuedFrame < frame;
                break;
            case WaitKind::EndOfFrame:
                due = endOfFrame && !(s->queuedInFrame && s->queuedFrame == frame);
                break;
            case WaitKind::Seconds:
                due = !endOfFrame && s->queuedFrame < frame && Time::s_time >= s->resumeAt;
                break;
            case WaitKind::SecondsRealtime:
                due = !endOfFrame && s->queuedFrame < frame && Time::s_unscaledTime >= s->resumeAt;
                break;
            case WaitKind::Until:
                if (!endOfFrame && s->queuedFrame < frame) {
                    try {
                        due = !s->until || s->until();
                    } catch (...) {
                        Debug::LogException(std::current_exception(), s->host.get());
                        StopRoutine(s);
                    }
                }
                break;
            default:
                break;
        }
        if (due) ResumeRoutine(s);
    }
    std::erase_if(m_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
}

// ---------------------------------------------------------------- tasks

void World::SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                        bool* canceledFlag, const void* token) {
    TaskWait w{h, kind, 0, Time::s_frameCount, m_inEndOfFrame, std::move(until), canceledFlag, nullptr};
    if (kind == WaitKind::Seconds) w.resumeAt = Time::s_time + seconds;
    if (kind == WaitKind::SecondsRealtime) w.resumeAt = Time::s_unscaledTime + seconds;
    if (token) w.token = std::make_shared<CancellationToken>(*static_cast<const CancellationToken*>(token));
    m_taskWaits.push_back(std::move(w));
}

void World::RunTasks(bool endOfFrame) {
    const int frame = Time::s_frameCount;
    size_t n = m_taskWaits.size();
    for (size_t i = 0; i < n && i < m_taskWaits.size(); ++i) {
        TaskWait& w = m_taskWaits[i];
        if (!w.handle) continue;
        bool canceled = w.token && static_cast<CancellationToken*>(w.token.get())->IsCancellationRequested();
        bool due = canceled;
        if (!due) {
            switch (w.kind) {
                case WaitKind::NextFrame:
                    due = !endOfFrame && w.queuedFrame < frame;
                    break;
                case WaitKind::EndOfFrame:
                    due = endOfFrame && !(w.queuedAtEndOfFrame && w.queuedFrame == frame);
                    break;
                case WaitKind::Seconds:
                    due = !endOfFrame && w.queuedFrame < frame && Time::s_time >= w.resumeAt;
                    break;
                case WaitKind::SecondsRealtime:
                    due = !endOfFrame && w.queuedFrame < frame && Time::s_unscaledTime >= w.resumeAt;
                    break;
                case WaitKind::Until:
                    if (!endOfFrame && w.queuedFrame < frame) {
                        try {
                            due = !w.until || w.until();
                        } catch (...) {
                            // The predicate's failure is the task's failure: resume it canceled.
                            Debug::LogException(std::current_exception());
                            due = canceled = true;
                        }
                    }
                    break;
                default:
                    break;
            }
        }
        if (!due) continue;
        auto h = std::exchange(w.handle, {});
        if (canceled && w.canceledFlag) *w.canceledFlag = true;
        h.resume();  // may append to m_taskWaits; `w` is not used past this point
    }
    std::erase_if(m_taskWaits, [](const TaskWait& w) { return !w.handle; });
}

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
    auto callbacks = m_sceneLoaded;
    for (auto& entry : callbacks) Guard(nullptr, [&] { entry.second(Scene(handle), mode); });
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
    int id = m_nextId++;
    m_sceneLoaded.emplace(id, std::move(cb));
    return id;
}
void World::RemoveSceneLoaded(int id) {
    m_sceneLoaded.erase(id);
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

// ---------------------------------------------------------------- awaitable glue

namespace detail {
void SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                    std::function<bool()> until) {
    World::Get().SuspendRoutine(root, h, kind, seconds, std::move(until));
}
void SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                 bool* canceledFlag, const void* token) {
    World::Get().SuspendTask(h, kind, seconds, std::move(until), canceledFlag, token);
}
void LogUnobserved(std::exception_ptr e) {
    Debug::LogException(e);
}
void TrackTaskFrame(void* frame) {
    World::Get().TrackTaskFrame(frame);
}
void UntrackTaskFrame(void* frame) {
    World::Get().UntrackTaskFrame(frame);
}
}  // namespace detail

void WaitCoroutine::await_suspend(Routine::Handle h) {
    World::Get().WaitForRoutine(h.promise().root, h, routine.State());
}

RoutineState::~RoutineState() {
    DestroyFrames();
}
void RoutineState::DestroyFrames() {
    if (top) {
        auto t = std::exchange(top, {});
        current = {};
        t.destroy();
    }
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    for (int i = 0; i < frames; ++i) co_await Yield(token);
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace Engine
