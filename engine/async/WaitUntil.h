#pragma once
// Resumes in the first routine phase (from the next frame on) in which the predicate holds.
#include <coroutine>
#include <functional>

#include "engine/async/Park.h"

namespace Engine {

struct WaitUntil {
    using IsRoutineWait = void;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Park(h, WaitKind::Until, 0, predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
