#pragma once
// What every task's promise shares, whatever its result type: where the frame waits, whether it
// runs, and the component it belongs to.
//
// A task whose first parameter is a MonoBehaviour (so every member task of a component, whose
// object comes first) belongs to it. When the component is destroyed, a suspended task of it is
// never resumed again: its frame is freed and it ends canceled, silently, its waiters told at the
// task scheduler's next pass. One running at that moment (or started on a component already
// destroyed) ends so at its next wait.
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskState.h"

namespace Engine::detail {

void TrackTaskFrame(void* frame);
void UntrackTaskFrame(void* frame);
// Takes a parked frame off the task scheduler's waits.
void ForgetTaskWait(std::coroutine_handle<> h);

struct TaskFrame {
    std::coroutine_handle<> self;
    std::shared_ptr<TaskStateBase> outcome;
    std::weak_ptr<TaskStateBase> awaited;  // whose waiter list may hold this frame
    CancellationToken owner;
    int ownerRegistration = 0;
    bool running = true;
    bool orphaned = false;

    TaskFrame() = default;
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame() {
        if (!running) {
            // Destroyed while parked (owner gone, shutdown, reset): nobody may resume it later.
            ForgetTaskWait(self);
            if (auto a = awaited.lock()) a->RemoveWaiter(self);
        }
        if (ownerRegistration) owner.Unregister(ownerRegistration);
        UntrackTaskFrame(self.address());
    }

    void Start(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> s) {
        self = h;
        outcome = std::move(s);
        TrackTaskFrame(h.address());
    }
    void BindOwner(CancellationToken token) {
        owner = std::move(token);
        if (owner.IsCancellationRequested()) {
            orphaned = true;
            return;
        }
        ownerRegistration = owner.Register([this] {
            ownerRegistration = 0;
            if (running)
                orphaned = true;
            else
                Drop();
        });
    }
    // Frees the suspended frame without resuming it; the task ends canceled.
    void Drop() {
        auto keep = outcome;
        self.destroy();
        keep->CancelLater();
    }
};

// Every wait inside a task goes through this: it keeps `running` true exactly while the frame
// runs, and drops an orphaned frame instead of parking it.
template <class A>
struct GuardedWait {
    A inner;
    TaskFrame* frame;
    bool await_ready() { return inner.await_ready(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) {
        if (frame->orphaned) {
            frame->Drop();  // frees this awaiter too: touch nothing after it
            return std::noop_coroutine();
        }
        frame->running = false;
        using R = decltype(inner.await_suspend(h));
        if constexpr (std::is_void_v<R>) {
            inner.await_suspend(h);
            return std::noop_coroutine();
        } else if constexpr (std::is_same_v<R, bool>) {
            if (inner.await_suspend(h)) return std::noop_coroutine();
            frame->running = true;
            return h;
        } else {
            return inner.await_suspend(h);
        }
    }
    decltype(auto) await_resume() {
        frame->running = true;
        return inner.await_resume();
    }
};

// The awaiter that co_await takes from an awaitable.
template <class A>
decltype(auto) AwaiterOf(A&& a) {
    if constexpr (requires { std::forward<A>(a).operator co_await(); })
        return std::forward<A>(a).operator co_await();
    else if constexpr (requires { operator co_await(std::forward<A>(a)); })
        return operator co_await(std::forward<A>(a));
    else
        return std::forward<A>(a);
}

}  // namespace Engine::detail
