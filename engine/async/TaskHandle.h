#pragma once
// What Task<T> and Task<void> share: the state handle and the questions about it.
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskAwaiter.h"
#include "engine/async/TaskState.h"

namespace Engine::detail {

template <class T>
class TaskHandle {
public:
    using State = TaskState<T>;
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<State> s) : m_state(std::move(s)) {}

    bool IsValid() const { return m_state != nullptr; }
    bool IsCompleted() const { return !m_state || m_state->done; }
    bool IsFaulted() const { return m_state && m_state->done && m_state->error; }
    bool IsCanceled() const { return IsFaulted() && m_state->canceled; }
    // Fire and forget: an exception nobody observes is logged.
    void Forget() {
        if (!m_state) return;
        m_state->forgotten = true;
        if (m_state->done && m_state->error && !m_state->observed && !m_state->canceled) {
            m_state->observed = true;
            LogUnobserved(m_state->error);
        }
    }
    const std::shared_ptr<State>& GetState() const { return m_state; }

    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(m_state); }
    TaskAwaiter<T> WaitAsync(CancellationToken token) const {
        return TaskAwaiter<T>(m_state, std::move(token));
    }

protected:
    // Marks the outcome observed and rethrows a failure.
    static void Observe(State& s) {
        s.observed = true;
        if (s.error) std::rethrow_exception(s.error);
    }
    void RequireDone() const {
        if (!m_state->done) throw std::logic_error("task has not completed");
    }
    std::shared_ptr<State> m_state;
};

}  // namespace Engine::detail
