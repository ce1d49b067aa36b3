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
//
// Any number of frames may await one task; they resume in the order they came, and each gets a
// copy of the result (a result that cannot be copied is moved out to the first one). co_await
// task.WaitAsync(token) ends the wait (not the task) canceled
// when the token is. A member task of a component ends with it (TaskFrame.h). A task awaits a
// started Coroutine with co_await (polled once per frame) and a routine with AwaitRoutine.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Routine.h"
#include "engine/async/TaskFrame.h"
#include "engine/async/TaskState.h"
#include "engine/async/TaskWaitAwaiter.h"

namespace Engine {

class MonoBehaviour;

template <class T = void>
class Task;

namespace detail {

template <class C>
concept ComponentObject =
    std::is_base_of_v<MonoBehaviour, std::remove_cvref_t<C>>;  // GCC 12 deduces C as a reference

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
    TaskAwaiter(TaskAwaiter&&) = default;  // only before it waits
    ~TaskAwaiter() {
        if (registration) token.Unregister(registration);
    }

    bool await_ready() const noexcept { return !state || state->done || token.IsCancellationRequested(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state->waiters.push_back(h);
        if constexpr (std::is_base_of_v<TaskFrame, P>) h.promise().awaited = state;
        if (token.CanBeCanceled()) {
            waiting = h;
            registration = token.Register([this] {
                registration = 0;
                canceled = true;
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

template <class T>
struct TaskPromiseBase : TaskFrame {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto s = h.promise().state;  // keep alive past the frame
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
        BindOwner(const_cast<std::remove_cvref_t<C>&>(self).GetCancellationTokenOnDestroy());
    }
};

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
}  // namespace detail

template <class T>
class Task : public detail::TaskHandle<T> {
public:
    using State = detail::TaskState<T>;
    struct promise_type : detail::TaskPromiseBase<T> {
        promise_type() { this->Start(std::coroutine_handle<promise_type>::from_promise(*this), this->state); }
        template <class C, class... A>
        requires detail::ComponentObject<C> promise_type(C& self, A&&...) : promise_type() {
            this->BindTo(self);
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
};

template <>
class Task<void> : public detail::TaskHandle<void> {
public:
    using State = detail::TaskState<void>;
    struct promise_type : detail::TaskPromiseBase<void> {
        promise_type() { Start(std::coroutine_handle<promise_type>::from_promise(*this), state); }
        template <class C, class... A>
        requires detail::ComponentObject<C> promise_type(C& self, A&&...) : promise_type() { BindTo(self); }
        Task get_return_object() { return Task(state); }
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
};

// Runs `routine` on `host` (as StartCoroutine does) and completes when it ends: faulted with its
// exception, canceled when it is stopped, when its host goes away or when the host cannot run it.
Task<void> AwaitRoutine(MonoBehaviour* host, Routine routine);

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

#include "engine/async/TaskCompletionSource.h"
