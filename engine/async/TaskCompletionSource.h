#pragma once
// Completes a task from outside a coroutine (callbacks, events). Copies share one task. When the
// last copy goes away with the task still pending, the task ends canceled and its waiters resume
// (with OperationCanceledException) at the task scheduler's next pass, so nothing waits for a
// source that can no longer answer.
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace Engine {

template <class T = void>
struct TaskCompletionSource {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();

    Task<T> GetTask() const { return Task<T>(state); }
    // co_await source.WaitAsync(token): the token ends the wait (not the task) as canceled.
    auto WaitAsync(CancellationToken token) const { return GetTask().WaitAsync(std::move(token)); }

    template <class U = T>
    bool TrySetResult(U&& v) requires(!std::is_void_v<T>) {
        if (state->done) return false;
        state->value.emplace(std::forward<U>(v));
        Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (state->done) return false;
        Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (state->done) return false;
        state->SetError(std::move(e));
        Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    struct Life {
        explicit Life(std::shared_ptr<detail::TaskStateBase> s) : state(std::move(s)) {}
        Life(const Life&) = delete;
        Life& operator=(const Life&) = delete;
        std::shared_ptr<detail::TaskStateBase> state;
        ~Life() {
            if (state) state->CancelLater();
        }
    };
    void Finish() {
        auto keep = state;
        keep->Complete();
        keep->ResumeWaiters();
    }
    std::shared_ptr<Life> m_life = std::make_shared<Life>(state);
};

}  // namespace Engine
