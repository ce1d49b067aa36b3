#pragma once
// Resume in the next frame's routine phase (the engine's "yield return null").
#include <coroutine>

#include "engine/async/Park.h"

namespace Engine {

struct NextFrame {
    using IsRoutineWait = void;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Park(h, WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
