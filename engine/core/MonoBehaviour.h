#pragma once
// Script components with the engine's lifecycle:
//   Awake      inside AddComponent on an active object, else at the object's first activation;
//   OnEnable   after Awake and whenever the component becomes enabled and active in the hierarchy;
//   Start      once, in the frame loop's start phase, before the first Update;
//   Update / LateUpdate once per frame while enabled and active;
//   OnDisable  when it stops being enabled and active (also before destruction);
//   OnDestroy  when its destruction is processed (end of frame), if it was awoken.
// The hooks are public virtual functions; the loop only walks components that override
// Update or LateUpdate.
#include <cstddef>
#include <new>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace Engine {

class MonoBehaviour : public Behaviour {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the first step at once; later steps on the frame loop. On an inactive object nothing
    // runs and an error is logged, as the engine does.
    Coroutine StartCoroutine(Routine routine);
    // Start by name through the type's routine table (empty unless a type registers routines).
    Coroutine StartCoroutine(const std::string& methodName);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Canceled when this component's destruction is processed.
    CancellationToken GetCancellationTokenOnDestroy();

    // Script components live in the component pool (engine/core/ComponentPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* p, std::align_val_t align) noexcept { ::operator delete(p, align); }

    bool IsAwoken() const { return m_awoken; }
    bool IsStarted() const { return m_started; }

private:
    friend class World;
    friend class GameObject;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledNotified = false;  // OnEnable delivered and not yet matched by OnDisable
    bool m_inStartQueue = false;
    // Direct calls of the type's own Update / LateUpdate (null when it has none), set when the
    // component is added: the loop calls them without reading the object's vtable.
    using LoopCall = void (*)(MonoBehaviour*);
    LoopCall m_updateCall = nullptr;
    LoopCall m_lateUpdateCall = nullptr;
    int m_updateIndex = -1;
    int m_lateUpdateIndex = -1;
    std::shared_ptr<CancellationTokenSource> m_destroyCts;
};

}  // namespace Engine
