#pragma once
// Frame routines: C++20 coroutines started on a component and resumed by the frame loop after
// each wait. The first step runs at once, inside StartCoroutine. A routine stops silently
// (no callback, frames destroyed) when stopped by handle, or when its host is destroyed or its
// object deactivated; routines waiting on it then resume at the routine scheduler's next pass,
// as they do when it ends. An exception ends that routine only and is logged with the host.
//
//   Engine::Routine Blink(Ref<Lamp> lamp) {
//       co_await Engine::WaitForSeconds{0.5f};
//       co_await Engine::NextFrame{};
//       co_await Other();                 // nested: runs to its end first
//   }
//
// A routine awaits routine waits only: NextFrame, EndOfFrame, WaitForSeconds,
// WaitForSecondsRealtime, WaitUntil, WaitWhile, a nested Routine or a started Coroutine. Anything
// else (a Task, a completion source, Delay, Yield) would resume the routine's frame behind the
// routine scheduler's back, where stopping the routine cannot reach it, so it does not compile.
// A routine that needs a task polls it: WaitUntil{[t] { return t.IsCompleted(); }}. The other
// way round is open: a task awaits a routine with AwaitRoutine (Task.h).
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/async/Coroutine.h"
#include "engine/async/Park.h"
#include "engine/async/RoutineState.h"

namespace Engine {

class Routine {
public:
    using IsRoutineWait = void;
    struct promise_type {
        static constexpr bool kRoutinePromise = true;
        RoutineState* root = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.parent) {
                    if (p.root) p.root->current = p.parent;
                    return p.parent;
                }
                if (p.root) {
                    p.root->done = true;
                    p.root->error = p.error;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class A>
        A&& await_transform(A&& wait) noexcept {
            static_assert(detail::RoutineWait<std::remove_cvref_t<A>>,
                          "a routine awaits only routine waits (NextFrame, EndOfFrame, WaitForSeconds, "
                          "WaitForSecondsRealtime, WaitUntil, WaitWhile, a Routine or a started Coroutine); "
                          "poll a task with WaitUntil{[t] { return t.IsCompleted(); }}");
            return std::forward<A>(wait);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Nested routine: runs on the same host; the parent resumes when it ends, in the same phase.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
            static_assert(
                detail::RoutinePromise<P>,
                "a task awaits a routine through AwaitRoutine(host, routine), which runs it on a component");
            promise_type& cp = child.promise();
            cp.root = parent.promise().root;
            cp.parent = parent;
            if (cp.root) cp.root->current = child;
            return child;
        }
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    NestedAwaiter operator co_await() & { return NestedAwaiter{m_handle}; }
    NestedAwaiter operator co_await() && { return NestedAwaiter{m_handle}; }

private:
    Handle m_handle;
};

}  // namespace Engine

// The routine waits, so that including this header keeps giving all of them.
#include "engine/async/EndOfFrame.h"
#include "engine/async/NextFrame.h"
#include "engine/async/WaitCoroutine.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/async/WaitUntil.h"
#include "engine/async/WaitWhile.h"
