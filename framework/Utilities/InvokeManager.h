#pragma once
// Delayed and repeated calls grouped by an owner, so that all calls of one owner can be
// cancelled at once. Owners are compared by identity (their address).
#include <map>
#include <vector>

#include "framework/Utilities/MonoSingleton.h"
#include "framework/Utilities/Timer.h"

namespace Basalt {

class Invoker {
public:
    std::vector<Engine::Ref<Timer>> Timers;
    void Add(Timer* timer) { Timers.emplace_back(timer); }
    void Clear();
};

class InvokeManager : public MonoSingleton<InvokeManager> {
public:
    void Invoke(const void* obj, Timer::Callback callback, float time);
    void Invoke(const void* obj, Timer::ParamsCallback callback, float time, ObjectArray parms);
    void InvokeRepeating(const void* obj, Timer::Callback callback, float time, float repeatRate);
    void InvokeRepeating(const void* obj, Timer::ParamsCallback callback, float time, float repeatRate,
                         ObjectArray parms);
    static void Cancel(const void* obj);
    void Clear();
    // Destroys each element, which must hold a scene object (GameObject*).
    static void RemoveGameObject(const ObjectArray& objects);

    bool HasInvoker(const void* obj) const { return m_invokers.count(obj) > 0; }
    size_t TimerCount(const void* obj) const;

private:
    Timer* NewTimer(const void* obj);
    void CancelInvoke(const void* obj);
    void AddInvoker(const void* obj, Timer* timer);

    std::map<const void*, Invoker> m_invokers;
};

}  // namespace Basalt
