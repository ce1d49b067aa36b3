/*
 * Suspends a coroutine until a shared task state finishes or an optional token is cancelled,
 * whichever comes first. Suspending queues the frame on the state's waiter list and registers a
 * callback on the token. Resuming drops that registration, then returns the result or throws.
 */
#pragma once
// One frame's wait for a task's outcome (what co_await on a task gives).
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskFrame.h"
#include "engine/async/TaskState.h"

namespace Engine::detail {

// One frame's wait for a task's outcome, with an optional token that ends the wait early.
template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    CancellationToken token;
    int registration = 0;
    bool canceled = false;
    std::coroutine_handle<> waiting;

    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> s, CancellationToken t = {})
        : state(std::move(s)), token(std::move(t)) {}
    // The token callback captures `this`, so a move after registration would leave it pointing at
    // the old object.
    TaskAwaiter(TaskAwaiter&&) = default;  // only before it waits
    ~TaskAwaiter() {
        if (registration) token.Unregister(registration);
    }

    bool await_ready() const noexcept { return !state || state->done || token.IsCancellationRequested(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state->waiters.push_back(h);
        // Lets the frame's destructor take it off the waiter list if it is destroyed while parked.
        if constexpr (std::is_base_of_v<TaskFrame, P>) h.promise().awaited = state;
        if (token.CanBeCanceled()) {
            waiting = h;
            registration = token.Register([this] {
                registration = 0;
                canceled = true;
                // Leaves the list before being scheduled, or the task's completion could resume
                // the same frame a second time.
                state->RemoveWaiter(waiting);
                ResumeAtNextPass(waiting);
            });
        }
    }
    T await_resume() {
        if (registration) {
            token.Unregister(registration);
            registration = 0;
        }
        if (!state) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("task is not valid");
        }
        // A token cancelled before the wait skips suspension and leaves `canceled` false, hence
        // the `done` test; an already finished task still gives its result.
        if (canceled || !state->done) throw OperationCanceledException();
        state->observed = true;
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>)
                return *state->value;
            else
                return std::move(*state->value);
        }
    }
};

}  // namespace Engine::detail
