#pragma once
// Seconds of unscaled (real) time; never resumes in the frame it started.
#include <coroutine>

#include "engine/async/Park.h"

namespace Engine {

struct WaitForSecondsRealtime {
    using IsRoutineWait = void;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Park(h, WaitKind::SecondsRealtime, seconds);
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
