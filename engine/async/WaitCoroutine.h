#pragma once
// Waits for a routine started elsewhere (possibly on another component) to end. A routine that
// is stopped counts as ended: its waiters resume at the routine scheduler's next pass.
#include <coroutine>

#include "engine/async/Coroutine.h"
#include "engine/async/Park.h"

namespace Engine {

struct WaitCoroutine {
    using IsRoutineWait = void;
    Coroutine routine;
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(detail::RoutinePromise<P>,
                      "a task waits for a started routine with co_await on the Coroutine");
        detail::WaitForRoutine(h.promise().root, h, routine.State());
    }
    void await_resume() const noexcept {}
};
inline WaitCoroutine operator co_await(const Coroutine& c) {
    return WaitCoroutine{c};
}

}  // namespace Engine
