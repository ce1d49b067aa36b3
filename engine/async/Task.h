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
#include "engine/async/TaskHandle.h"
#include "engine/async/TaskPromiseBase.h"
#include "engine/async/TaskState.h"
#include "engine/async/TaskWaitAwaiter.h"

namespace Engine {

class MonoBehaviour;

template <class T = void>
class Task;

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
