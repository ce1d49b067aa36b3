#pragma once
// Resumes in the first routine phase (from the next frame on) in which the predicate fails.
#include <functional>

#include "engine/async/WaitUntil.h"

namespace Engine {

struct WaitWhile {
    using IsRoutineWait = void;
    std::function<bool()> predicate;
    auto operator co_await() const {
        auto p = predicate;
        return WaitUntil{[p] { return !p(); }};
    }
};

}  // namespace Engine
