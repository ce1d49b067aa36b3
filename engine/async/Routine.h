#pragma once
// Frame routines: C++20 coroutines started on a component and resumed by the frame loop after
// each wait. The first step runs at once, inside StartCoroutine. A routine stops silently
// (no callback, frames destroyed) when stopped by handle, or when its host is destroyed or its
// object deactivated. An exception ends that routine only and is logged with the host.
//
//   Engine::Routine Blink(Ref<Lamp> lamp) {
//       co_await Engine::WaitForSeconds{0.5f};
//       co_await Engine::NextFrame{};
//       co_await Other();                 // nested: runs to its end first
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

class MonoBehaviour;
struct RoutineState;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, Coroutine };

// Shared between the loop and the handles of one started routine.
struct RoutineState {
    Ref<MonoBehaviour> host;
    std::coroutine_handle<> top;      // outermost frame, owned here once started
    std::coroutine_handle<> current;  // innermost suspended frame, resumed next
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;  // scaled or unscaled time, by wait kind
    int queuedFrame = 0;
    bool queuedInFrame = false;
    std::function<bool()> until;
    std::weak_ptr<RoutineState> waitingOn;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool done = false;
    bool stopped = false;
    std::exception_ptr error;

    ~RoutineState();
    void DestroyFrames();
};

// Handle of a started routine (the engine's Coroutine).
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) {}
    bool IsRunning() const { return m_state && !m_state->done && !m_state->stopped; }
    const std::shared_ptr<RoutineState>& State() const { return m_state; }
    explicit operator bool() const { return m_state != nullptr; }
    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.m_state == b.m_state; }

private:
    std::shared_ptr<RoutineState> m_state;
};

class Routine {
public:
    struct promise_type {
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
            static_assert(std::is_same_v<P, promise_type>, "a routine can only be awaited inside a routine");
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

namespace detail {
// Registers the wait of the routine (or task) that suspends; defined by the loop.
void SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                    std::function<bool()> until);
void SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                 bool* canceledFlag, const void* token);

template <class P>
concept RoutinePromise = std::is_same_v<P, Routine::promise_type>;
}  // namespace detail

// Resume in the next frame's routine phase (the engine's "yield return null").
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if constexpr (detail::RoutinePromise<P>)
            detail::SuspendRoutine(h.promise().root, h, WaitKind::NextFrame, 0, {});
        else
            detail::SuspendTask(h, WaitKind::NextFrame, 0, {}, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

// Resume at the end of this frame (after late update), or of the next one between frames.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if constexpr (detail::RoutinePromise<P>)
            detail::SuspendRoutine(h.promise().root, h, WaitKind::EndOfFrame, 0, {});
        else
            detail::SuspendTask(h, WaitKind::EndOfFrame, 0, {}, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

// Seconds of scaled game time; never resumes in the frame it started, frozen at time scale 0.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if constexpr (detail::RoutinePromise<P>)
            detail::SuspendRoutine(h.promise().root, h, WaitKind::Seconds, seconds, {});
        else
            detail::SuspendTask(h, WaitKind::Seconds, seconds, {}, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

// Seconds of unscaled (real) time.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if constexpr (detail::RoutinePromise<P>)
            detail::SuspendRoutine(h.promise().root, h, WaitKind::SecondsRealtime, seconds, {});
        else
            detail::SuspendTask(h, WaitKind::SecondsRealtime, seconds, {}, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase (from the next frame on) in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        if constexpr (detail::RoutinePromise<P>)
            detail::SuspendRoutine(h.promise().root, h, WaitKind::Until, 0, predicate);
        else
            detail::SuspendTask(h, WaitKind::Until, 0, predicate, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    auto operator co_await() const {
        auto p = predicate;
        return WaitUntil{[p] { return !p(); }};
    }
};

// Waits for a routine started elsewhere (possibly on another component) to end.
struct WaitCoroutine {
    Coroutine routine;
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline WaitCoroutine operator co_await(const Coroutine& c) {
    return WaitCoroutine{c};
}

}  // namespace Engine
