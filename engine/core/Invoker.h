#pragma once
// Calls of a component's registered method by name after a delay (scene hooks and widgets ask
// for "LongPress in 1 s"), with cancelling and a pending query. The method is looked up in the
// reflection method table of the component's run-time type and must take no argument. Due calls
// run once, in the frame loop's after-update phase, on scaled game time; a call whose component
// has been destroyed by then is dropped.
//
//   Engine::Invoker::Invoke(this, "LongPress", 1.0f);
//   Engine::Invoker::CancelInvoke(this, "LongPress");
#include <string_view>

namespace Engine {

class MonoBehaviour;

class Invoker {
public:
    // Schedules the call; false (and an error logged) when the type has no such method without
    // arguments. A delay of 0 or less runs it at the next after-update phase.
    static bool Invoke(MonoBehaviour* target, std::string_view methodName, float delay);
    // Drops the pending calls of that method (of every method) on the target.
    static void CancelInvoke(const MonoBehaviour* target, std::string_view methodName);
    static void CancelInvoke(const MonoBehaviour* target);
    static bool IsInvoking(const MonoBehaviour* target, std::string_view methodName);
    static bool IsInvoking(const MonoBehaviour* target);
};

}  // namespace Engine
