#pragma once
// Seconds of scaled game time; never resumes in the frame it started, frozen at time scale 0.
#include <coroutine>

#include "engine/async/Park.h"

namespace Engine {

struct WaitForSeconds {
    using IsRoutineWait = void;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Park(h, WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
