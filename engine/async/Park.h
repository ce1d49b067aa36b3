#pragma once
// The waits' way into the loop's schedulers: a wait parks the routine or the task that suspends
// on it. Defined by the loop.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/DueTime.h"

namespace Engine {

struct RoutineState;
class CancellationToken;

namespace detail {
void SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                    std::function<bool()> until);
void WaitForRoutine(RoutineState* root, std::coroutine_handle<> h,
                    const std::shared_ptr<RoutineState>& target);
// `canceledFlag` is set when the task is resumed by its token rather than by its wait.
void SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                 bool* canceledFlag, const CancellationToken* token);

// A routine's promise says so; every other promise is taken for a task's.
template <class P>
concept RoutinePromise = P::kRoutinePromise;

// A wait that a routine may await (routine waits carry the tag).
template <class T>
concept RoutineWait = requires {
    typename T::IsRoutineWait;
};

template <class P>
void Park(std::coroutine_handle<P> h, WaitKind kind, double seconds = 0, std::function<bool()> until = {}) {
    if constexpr (RoutinePromise<P>)
        SuspendRoutine(h.promise().root, h, kind, seconds, std::move(until));
    else
        SuspendTask(h, kind, seconds, std::move(until), nullptr, nullptr);
}
}  // namespace detail

}  // namespace Engine
