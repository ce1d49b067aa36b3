#pragma once
// Resume at the end of this frame (after late update), or of the next one between frames.
#include <coroutine>

#include "engine/async/Park.h"

namespace Engine {

struct EndOfFrame {
    using IsRoutineWait = void;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Park(h, WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
