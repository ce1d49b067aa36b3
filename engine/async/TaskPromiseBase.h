/*
 * Starts a task's body at once, inside the call that creates it, keeps its outcome in a shared
 * TaskState and passes control to the waiters when it ends. A co_await in the body goes through
 * await_transform, which ties the wait to this promise; the end goes through FinalAwaiter, which
 * frees the frame.
 */
#pragma once
// What the promises of Task<T> and Task<void> share: the start, the end, the failure, and the
// way every wait inside a task is taken.
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Coroutine.h"
#include "engine/async/Routine.h"
#include "engine/async/TaskFrame.h"
#include "engine/async/TaskState.h"
#include "engine/async/TaskWaitAwaiter.h"

namespace Engine {

class MonoBehaviour;

namespace detail {

template <class C>
concept ComponentObject =
    std::is_base_of_v<MonoBehaviour, std::remove_cvref_t<C>>;  // GCC 12 deduces C as a reference

template <class T>
struct TaskPromiseBase : TaskFrame {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto s = h.promise().state;  // keep alive past the frame
            // From here only the local `s` may be used: this awaiter lives in the frame and goes
            // with it. Complete() comes before the waiters run, so they find the state done.
            h.destroy();
            s->Complete();
            auto next = s->ResumeWaitersButLast();
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }

    template <class A>
    auto await_transform(A&& a) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, Routine>) {
            static_assert(
                sizeof(A) == 0,
                "a task awaits a routine through AwaitRoutine(host, routine), which runs it on a component");
        } else if constexpr (std::is_same_v<D, Coroutine>) {
            // The predicate captures `s`, not `a`, which may be a temporary. A null state counts
            // as ended.
            auto s = a.State();
            auto ended = [s] { return !s || s->done || s->stopped; };
            return GuardedWait<TaskWaitAwaiter>{WaitUntilTask(ended), this};
        } else {
            using W = std::remove_cvref_t<decltype(AwaiterOf(std::forward<A>(a)))>;
            return GuardedWait<W>{AwaiterOf(std::forward<A>(a)), this};
        }
    }

protected:
    template <class C>
    void BindTo(C& self) {
        // The cast lets a const component's task bind too.
        BindOwner(const_cast<std::remove_cvref_t<C>&>(self).GetCancellationTokenOnDestroy());
    }
};

}  // namespace detail
}  // namespace Engine
