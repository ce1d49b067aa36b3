#pragma once
// Awaitable tasks on the frame loop's scheduler. A task runs synchronously up to its first wait
// (callers rely on work that needs no wait finishing inside the call). Waiting is co_await;
// fire-and-forget is an explicit Forget(), which logs an exception nobody observes.
//
// GCC 12 destroys a lambda that is written inside a co_await expression twice
// (co_await WaitUntilTask([p] { ... })). Name the lambda first, then await:
//   auto ready = [p] { return p->done; };
//   co_await Engine::WaitUntilTask(ready);
//
//   Engine::Task<int> LoadAsync(CancellationToken ct) {
//       co_await Engine::Delay(0.5f, false, ct);
//       co_return 42;
//   }
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Routine.h"

namespace Engine {

namespace detail {
void LogUnobserved(std::exception_ptr e);
void TrackTaskFrame(void* frame);
void UntrackTaskFrame(void* frame);

struct TaskStateBase {
    bool done = false;
    bool observed = false;
    bool forgotten = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    ~TaskStateBase() {
        if (done && error && !observed) LogUnobserved(error);
    }
    void Complete() {
        done = true;
        if (error && forgotten && !observed) {
            observed = true;
            LogUnobserved(error);
        }
    }
};
template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskPromiseBase() = default;
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto state = h.promise().state;  // keep alive past the frame
            std::coroutine_handle<> next = std::exchange(state->continuation, {});
            UntrackTaskFrame(h.address());
            h.destroy();
            state->Complete();
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};
}  // namespace detail

template <class T = void>
class Task;

template <class T>
struct TaskCompletionSource;

namespace detail {
// What Task<T> and Task<void> share: the state handle and the questions about it.
template <class T>
class TaskHandle {
public:
    using State = TaskState<T>;
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<State> s) : m_state(std::move(s)) {}

    bool IsValid() const { return m_state != nullptr; }
    bool IsCompleted() const { return !m_state || m_state->done; }
    bool IsFaulted() const { return m_state && m_state->done && m_state->error; }
    bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(m_state->error);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // Fire and forget: an exception nobody observes is logged.
    void Forget() {
        if (!m_state) return;
        m_state->forgotten = true;
        if (m_state->done && m_state->error && !m_state->observed) {
            m_state->observed = true;
            LogUnobserved(m_state->error);
        }
    }
    const std::shared_ptr<State>& GetState() const { return m_state; }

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
}  // namespace detail

template <class T>
class Task : public detail::TaskHandle<T> {
public:
    using State = detail::TaskState<T>;
    struct promise_type : detail::TaskPromiseBase<T> {
        promise_type() {
            detail::TrackTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this).address());
        }
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : detail::TaskHandle<T>(std::move(s)) {}
    static Task FromResult(T value) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(value));
        s->done = true;
        return Task(s);
    }

    // The result of a finished task; rethrows its exception.
    T GetResult() const {
        if (!this->m_state) throw std::logic_error("task has not completed");
        this->RequireDone();
        this->Observe(*this->m_state);
        return *this->m_state->value;
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(std::coroutine_handle<> h) { state->continuation = h; }
        T await_resume() {
            Task::Observe(*state);
            return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{this->m_state}; }
};

template <>
class Task<void> : public detail::TaskHandle<void> {
public:
    using State = detail::TaskState<void>;
    struct promise_type : detail::TaskPromiseBase<void> {
        promise_type() {
            detail::TrackTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this).address());
        }
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : detail::TaskHandle<void>(std::move(s)) {}
    static Task CompletedTask() {
        auto s = std::make_shared<State>();
        s->done = true;
        return Task(s);
    }

    void GetResult() const {
        if (!m_state) return;
        RequireDone();
        Observe(*m_state);
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(std::coroutine_handle<> h) { state->continuation = h; }
        void await_resume() {
            if (state) Task::Observe(*state);
        }
    };
    Awaiter operator co_await() const { return Awaiter{m_state}; }
};

// Completes a task from outside a coroutine (callbacks, events).
template <class T = void>
struct TaskCompletionSource {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    Task<T> GetTask() const { return Task<T>(state); }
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
        state->error = e;
        Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    void Finish() {
        auto keep = state;
        auto next = std::exchange(keep->continuation, {});
        keep->Complete();
        if (next) next.resume();
    }
};

// Awaitables for tasks. Cancellation is seen by the scheduler at its next pass and resumes the
// task with OperationCanceledException.
struct TaskWaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    CancellationToken token;
    bool canceled = false;
    bool await_ready() const {
        if (token.IsCancellationRequested()) return false;
        return kind == WaitKind::Until && until && until();
    }
    void await_suspend(std::coroutine_handle<> h) {
        detail::SuspendTask(h, kind, seconds, until, &canceled, token.CanBeCanceled() ? &token : nullptr);
    }
    void await_resume() const {
        if (canceled) throw OperationCanceledException();
    }
};

// Seconds of game time (or of real time with ignoreTimeScale); never completes in the same frame.
inline TaskWaitAwaiter Delay(float seconds, bool ignoreTimeScale = false, CancellationToken token = {}) {
    return TaskWaitAwaiter{
        ignoreTimeScale ? WaitKind::SecondsRealtime : WaitKind::Seconds, seconds, {}, token};
}
// Resumes in the next frame.
inline TaskWaitAwaiter Yield(CancellationToken token = {}) {
    return TaskWaitAwaiter{WaitKind::NextFrame, 0, {}, token};
}
// Resumes at the end of the current frame.
inline TaskWaitAwaiter WaitForEndOfFrame(CancellationToken token = {}) {
    return TaskWaitAwaiter{WaitKind::EndOfFrame, 0, {}, token};
}
// Resumes once the predicate holds, checked once per frame from the next frame on; a predicate
// that already holds completes at once.
inline TaskWaitAwaiter WaitUntilTask(std::function<bool()> predicate, CancellationToken token = {}) {
    return TaskWaitAwaiter{WaitKind::Until, 0, std::move(predicate), token};
}

Task<void> DelayFrame(int frames, CancellationToken token = {});
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> out;
    out.reserve(tasks.size());
    for (auto& t : tasks) out.push_back(co_await t);
    co_return out;
}

}  // namespace Engine
