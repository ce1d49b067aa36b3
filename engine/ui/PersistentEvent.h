#pragma once
// A listener list that content can fill: each persistent call names a target (an object or a
// component), a component type, a method registered in the reflection registry and a constant
// argument (or the event's own argument). Code adds runtime listeners beside them. Invoke calls
// the persistent calls in order, then the runtime listeners. A call that cannot be resolved
// (target gone, no such component or method, wrong argument kind) is logged and skipped.
#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

enum class PersistentListenerMode {
    EventDefined = 0,
    Void = 1,
    Object = 2,
    Int = 3,
    Float = 4,
    String = 5,
    Bool = 6
};

template <>
struct EnumInfo<PersistentListenerMode> {
    using enum PersistentListenerMode;
    static constexpr EnumEntry<PersistentListenerMode> entries[] = {{"EventDefined", EventDefined},
                                                                    {"Void", Void},
                                                                    {"Object", Object},
                                                                    {"Int", Int},
                                                                    {"Float", Float},
                                                                    {"String", String},
                                                                    {"Bool", Bool}};
};

struct PersistentCall {
    Ref<Object> target;         // a scene object (its component of `componentType` is called) or a component
    std::string componentType;  // registered type name; empty: the target component's own type
    std::string methodName;
    PersistentListenerMode mode = PersistentListenerMode::Void;
    MethodArg argument;  // the constant argument for the modes other than EventDefined and Void

    // Content writes target, componentType, methodName and mode (the calls without a constant).
    static void Reflect(TypeBuilder<PersistentCall>& t);
};

namespace detail {
// Resolves and calls one persistent call; false (with a log line) when it cannot.
bool InvokePersistent(const PersistentCall& call, const MethodArg& eventArg);

template <class A>
MethodArg ToMethodArg(const A& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>)
        return a;
    else if constexpr (std::is_same_v<D, const char*>)
        return std::string(a);
    else if constexpr (std::is_same_v<D, bool>)
        return a;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return static_cast<int>(a);
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<float>(a);
    else if constexpr (std::is_pointer_v<D>)
        return std::any(a);
    else
        return std::monostate{};
}
}  // namespace detail

template <class... Args>
class PersistentEvent {
public:
    using Listener = Callback<Args...>;

    void AddListener(Listener listener) { m_listeners.Add(std::move(listener)); }
    // Removes one registration with the same identity.
    void RemoveListener(const Listener& listener) { m_listeners.Remove(listener); }
    void RemoveAllListeners() { m_listeners.Clear(); }
    int ListenerCount() const { return static_cast<int>(m_listeners.Count()); }

    void AddPersistentListener(PersistentCall call) { m_persistent.push_back(std::move(call)); }
    std::vector<PersistentCall>& persistentCalls() { return m_persistent; }
    const std::vector<PersistentCall>& persistentCalls() const { return m_persistent; }
    int GetPersistentEventCount() const { return static_cast<int>(m_persistent.size()); }

    void Invoke(Args... args) {
        if (!m_persistent.empty()) {
            MethodArg eventArg;
            if constexpr (sizeof...(Args) == 1) eventArg = detail::ToMethodArg(args...);
            auto calls = m_persistent;
            for (const auto& call : calls) detail::InvokePersistent(call, eventArg);
        }
        // The runtime listeners of this moment, also one removed by an earlier one meanwhile.
        m_listeners.Invoke(args...);
    }

    // Content fills the persistent calls as "m_PersistentCalls".
    static void Reflect(TypeBuilder<PersistentEvent>& t) {
        t.Field("m_PersistentCalls", &PersistentEvent::m_persistent);
    }

private:
    std::vector<PersistentCall> m_persistent;
    ListenerList<Args...> m_listeners{WalkRule::Snapshot};
};

}  // namespace Engine
