#pragma once
// Delayed and repeated calls grouped by an owner, so that all calls of one owner can be
// cancelled at once. Owners are told apart by their lifetime, not their address: an object
// made where a gone one stood does not inherit its calls. The calls of an owner that is gone
// are not made any more.
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/Utilities/MonoSingleton.h"
#include "framework/Utilities/Timer.h"

namespace Basalt {

// The owner of scheduled calls: an engine object, or a plain object with a GetLifetime()
// returning an Engine::Lifetime.
class InvokeOwner {
public:
    template <class C>
    InvokeOwner(const C* owner) {
        if constexpr (std::is_base_of_v<Engine::Object, C>) {
            if (owner) m_life = owner->State();
        } else {
            static_assert(
                requires { owner->GetLifetime().State(); },
                "an owner of scheduled calls needs a lifetime (an engine object, or a "
                "GetLifetime() returning an Engine::Lifetime)");
            if (owner) m_life = owner->GetLifetime().State();
        }
    }
    bool IsAlive() const {
        auto s = m_life.lock();
        return s && s->alive;
    }
    const std::weak_ptr<Engine::ObjState>& Life() const { return m_life; }

private:
    std::weak_ptr<Engine::ObjState> m_life;
};

class Invoker {
public:
    std::vector<Engine::Ref<Timer>> Timers;
    void Add(Timer* timer) { Timers.emplace_back(timer); }
    void Clear();
};

class InvokeManager : public MonoSingleton<InvokeManager> {
public:
    void Invoke(InvokeOwner obj, Timer::Callback callback, float time);
    void Invoke(InvokeOwner obj, Timer::ParamsCallback callback, float time, ObjectArray parms);
    void InvokeRepeating(InvokeOwner obj, Timer::Callback callback, float time, float repeatRate);
    void InvokeRepeating(InvokeOwner obj, Timer::ParamsCallback callback, float time, float repeatRate,
                         ObjectArray parms);
    static void Cancel(const InvokeOwner& obj);
    void Clear();
    // Destroys each element, which must hold a scene object (GameObject*).
    static void RemoveGameObject(const ObjectArray& objects);

    bool HasInvoker(const InvokeOwner& obj) const { return m_invokers.count(obj.Life()) > 0; }
    size_t TimerCount(const InvokeOwner& obj) const;

private:
    using Key = std::weak_ptr<Engine::ObjState>;
    Timer* NewTimer(const InvokeOwner& obj);
    void CancelInvoke(const InvokeOwner& obj);
    void AddInvoker(const InvokeOwner& obj, Timer* timer);

    // Keyed by the owner's lifetime block, which the key keeps from being reused.
    std::map<Key, Invoker, std::owner_less<Key>> m_invokers;
};

}  // namespace Basalt
