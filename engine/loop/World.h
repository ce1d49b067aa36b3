#pragma once
// The world: every scene object, the loaded scenes and the frame loop.
//
// One frame (Tick) runs these phases in order:
//   time -> input hooks -> Start -> Update -> due routines, then due tasks -> after-update hooks
//   (tweens, animators, per-frame streams) -> LateUpdate -> render hooks -> end-of-frame waits
//   and hooks -> deferred calls -> deferred destruction -> scene operations.
// An exception escaping one hook is logged with its component and the others still run.
//
// Deferred calls (CallLater) are the way out of re-entrancy: a call asked for in a frame before its
// deferred-call point runs at that point; asked for at or after it, or between frames, it runs at
// the next frame's point. NextFrame always means the next frame's point. Calls run in the order
// asked; one whose owner is destroyed by then is dropped.
//
// Scene operations (loads, unloads, activations of asynchronous loads) never run inside a frame's
// user code or inside one another: asked for in a frame, or while another scene operation runs
// (a destruction or load handler), they join one queue that is worked through one operation at a
// time, in the order asked, at the end of the frame; operations asked for meanwhile join the end of
// the same queue. Asked for between frames with nothing running, an operation runs at once (and
// what it asks for after it, before the call returns).
//
// Destruction: while an object's tree is being destroyed (its OnDisable and OnDestroy running), it
// can neither be re-parented nor take new children; such requests log an error and are refused (a
// refused new child is made at the scene root and destroyed at the end of the frame).
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/events/ListenerList.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class FramePhase { Input, AfterUpdate, Render, EndOfFrame };
inline constexpr size_t kFramePhaseCount = 4;
enum class DeferTo { ThisFrame, NextFrame };
struct SceneLoadState;

class World {
public:
    static World& Get();

    // ---- the loop
    void Tick(float deltaTime = 1.0f / 60.0f);
    void RunFrames(int frames, float deltaTime = 1.0f / 60.0f);
    // Ticks until at least `seconds` of unscaled time have passed.
    void RunFor(float seconds, float deltaTime = 1.0f / 60.0f);
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // ---- application
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool isPaused);
    // Application end: OnApplicationQuit, then every object (persistent ones too) is destroyed,
    // and pending routines and tasks are dropped.
    void Shutdown();
    bool IsShutDown() const { return m_shutDown; }
    // Back to the state of a fresh process for the next test. Everything goes as at the end of a
    // process, without a handler (no OnDisable, OnDestroy or OnApplicationQuit): objects, routine
    // and task frames, hooks, deferred calls, scenes, scene registrations, time; then every
    // WorldReset registration runs.
    void Reset();

    // ---- deferred calls (see the rule above); `owner` ties the call to an object's life
    void CallLater(std::function<void()> call, DeferTo when = DeferTo::ThisFrame,
                   const Object* owner = nullptr);

    // ---- objects
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // The same with `transform` (a Transform subclass) as the object's transform.
    GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                 std::string_view typeName);
    // Puts `transform` in place of the object's transform: same parent, sibling place, children and
    // local placement. Handles to the old transform read as destroyed.
    Transform* ReplaceTransform(GameObject* go, std::unique_ptr<Transform> transform,
                                std::string_view typeName);
    // Objects made between BeginBuild and EndBuild get no Awake/OnEnable until EndBuild, so a
    // template's components have all their fields set first (as the engine's instantiate does).
    // EndBuild wakes the given roots' trees, parents before children, each component's Awake
    // followed by its OnEnable. Builds may nest.
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild(const std::vector<GameObject*>& roots);
    bool IsBuilding() const { return m_buildDepth > 0; }
    void QueueDestroy(Object* obj);
    void MarkSurvive(GameObject* go);
    void ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachGameObject(
            [&](GameObject* go) {
                for (auto& c : go->Components())
                    if (c->IsAlive())
                        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachGameObject(
            [&](GameObject* go) {
                if (found) return;
                for (auto& c : go->Components())
                    if (c->IsAlive())
                        if (auto* t = dynamic_cast<T*>(c.get())) {
                            found = t;
                            return;
                        }
            },
            includeInactive);
        return found;
    }
    size_t ObjectCount() const { return m_objects.size(); }
    // Changes whenever a parent, a sibling order or an activity changes, or a component is added,
    // enabled, disabled or removed; caches of hierarchy lookups compare it.
    uint64_t HierarchyVersion() const { return m_hierarchyVersion; }
    void BumpHierarchyVersion() { ++m_hierarchyVersion; }

    // ---- routines and tasks (used by MonoBehaviour and the awaitables)
    Coroutine StartRoutine(MonoBehaviour* host, Routine routine);
    // Its waiters resume at the routine scheduler's next pass, as when it ends.
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopRoutinesOf(const MonoBehaviour* host);
    void SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                        std::function<bool()> until);
    void WaitForRoutine(RoutineState* root, std::coroutine_handle<> h,
                        const std::shared_ptr<RoutineState>& target);
    void SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                     bool* canceledFlag, const CancellationToken* token);
    void ForgetTaskWait(std::coroutine_handle<> h);
    void TrackTaskFrame(void* frame) { m_taskFrames.insert(frame); }
    void UntrackTaskFrame(void* frame) { m_taskFrames.erase(frame); }
    size_t PendingTaskCount() const { return m_taskFrames.size(); }
    // Drops every routine and task without running them on (frames destroyed, waits cleared);
    // for a world reset.
    void ResetSchedulers();

    // ---- scenes (SceneManager forwards here)
    void RegisterScene(std::string name, SceneManager::Builder builder);
    bool HasScene(std::string_view name) const { return m_sceneBuilders.count(std::string(name)) > 0; }
    void LoadScene(std::string_view name, LoadSceneMode mode);
    bool UnloadScene(std::string_view name);
    // Asynchronous loads: the load completes at a scene-operation point (after the simulated
    // latency); a load made without activation waits for ActivateScene to make its objects.
    std::shared_ptr<SceneLoadState> LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                                   bool activateOnLoad, int priority = 0);
    void ActivateScene(const std::shared_ptr<SceneLoadState>& load);
    // Test hook: asynchronous scene loads take this many frames to load.
    void SetSceneLoadLatencyFrames(int frames) { m_sceneLoadLatency = frames < 0 ? 0 : frames; }
    Scene GetActiveScene() const { return Scene(m_activeScene); }
    bool SetActiveScene(Scene scene);
    Scene GetSceneByName(std::string_view name) const;
    int SceneCount() const { return static_cast<int>(m_scenes.size()); }
    Scene GetSceneAt(int index) const;
    int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb);
    void RemoveSceneLoaded(int id);
    // Scene facts for Scene's accessors.
    bool SceneValid(int handle) const;
    const std::string& SceneName(int handle) const;
    std::vector<GameObject*> SceneRoots(int handle) const;
    int SceneOf(const GameObject* go) const;

    static constexpr int kPersistentScene = -1;

    // ---- used by GameObject/Behaviour
    void OnAttached(GameObject* go, Component* c);
    void OnSetActive(GameObject* go);
    void OnEnabledChanged(Behaviour* b);
    void OnParentChanged(GameObject* go, Transform* oldParent);
    // Logs and returns true when `go` may not move under `newParent` (a dying tree on either side).
    bool RefuseHierarchyChange(GameObject* go, Transform* newParent);

private:
    World();
    struct SceneData {
        int handle;
        std::string name;
        std::vector<GameObject*> roots;
    };
    struct TaskWait {
        std::coroutine_handle<> handle;
        DueTime due;
        bool* canceledFlag;
        CancellationToken token;
    };

    void RefreshActive(GameObject* go, bool parentActive);
    void Enable(MonoBehaviour* mb);
    void Disable(MonoBehaviour* mb);
    // One entry of an update list: the component and its direct call, side by side so the walk
    // reads one contiguous array and touches the component only in its own Update.
    struct UpdateEntry {
        MonoBehaviour* mb;
        void (*call)(MonoBehaviour*);
    };
    void Enlist(MonoBehaviour* mb);
    void AddToList(std::vector<UpdateEntry>& list, int& index, MonoBehaviour* mb,
                   void (*call)(MonoBehaviour*));
    void RemoveFromList(std::vector<UpdateEntry>& list, int& index, int& holes);
    void CompactList(std::vector<UpdateEntry>& list, bool late);
    void RunStart();
    void RunUpdate(bool late);
    void RunRoutines(bool endOfFrame);
    void RunTasks(bool endOfFrame);
    void RunHooks(FramePhase phase);
    void ResumeRoutine(const std::shared_ptr<RoutineState>& state);
    void FinishRoutine(const std::shared_ptr<RoutineState>& state);
    void ProcessDestroys();
    void TearDown();
    void RunDeferredCalls();
    void RequestSceneOp(std::function<void()> op);
    void RunSceneOps(bool endOfFrame);
    void FinishSceneLoad(const std::shared_ptr<SceneLoadState>& load);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    int DoLoadScene(const std::string& name, LoadSceneMode mode);
    void DoUnloadScene(int handle);
    SceneData* FindScene(int handle);
    const SceneData* FindScene(int handle) const;
    std::vector<GameObject*>* RootListOf(int sceneHandle);
    template <class F>
    void Guard(const Object* context, F&& f);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> m_objects;
    std::vector<SceneData> m_scenes;
    std::vector<GameObject*> m_persistentRoots;
    std::map<std::string, SceneManager::Builder, std::less<>> m_sceneBuilders;
    using SceneLoadedCallback = Callback<Scene, LoadSceneMode>;
    ListenerList<Scene, LoadSceneMode> m_sceneLoaded{WalkRule::Snapshot};  // those of the load's start
    int m_nextSceneHandle = 1;
    int m_activeScene = 0;
    int m_loadingScene = 0;  // scene that new roots join while its builder runs

    // Enabled components whose Start has run (only those update, so the walk tests nothing).
    std::vector<UpdateEntry> m_updaters;
    std::vector<UpdateEntry> m_lateUpdaters;
    int m_updaterHoles = 0;
    int m_lateUpdaterHoles = 0;
    std::vector<Ref<MonoBehaviour>> m_startQueue;

    std::vector<std::shared_ptr<RoutineState>> m_routines;
    std::vector<TaskWait> m_taskWaits;
    std::unordered_set<void*> m_taskFrames;
    bool m_inEndOfFrame = false;

    std::vector<Ref<Object>> m_destroyQueue;
    std::deque<std::function<void()>> m_pendingSceneOps;
    bool m_inSceneOps = false;
    std::vector<std::shared_ptr<SceneLoadState>> m_sceneLoads;  // loading, latency left
    int m_sceneLoadLatency = 0;
    struct DeferredCall {
        int dueFrame;
        std::function<void()> call;
        std::shared_ptr<ObjState> owner;
    };
    std::vector<DeferredCall> m_deferred;
    bool m_deferredPassRun = false;  // this frame's deferred-call point has been reached

    struct HookId {
        FramePhase phase;
        ListenerId entry;
    };
    ListenerList<> m_hooks[kFramePhaseCount];  // one per phase; a removed hook is not called
    std::unordered_map<int, HookId> m_hookIds;
    int m_nextId = 1;
    bool m_shutDown = false;
    uint64_t m_hierarchyVersion = 1;
    int m_buildDepth = 0;
    std::vector<Ref<GameObject>> m_pendingBuildRoots;
};

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace Engine
