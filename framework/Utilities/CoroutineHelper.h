#pragma once
// Small frame routines: a delayed call, a chain run one after another, a one-frame action, a
// wait until a function returns a value, and a wrapper that reports how a routine ended.
#include <exception>
#include <functional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"

namespace Basalt {

namespace CoroutineHelper {

template <class Result>
using Function = std::function<Result()>;

// Waits `time` seconds of game time, then calls `action`.
Engine::Routine Delay(float time, std::function<void()> action);
// Starts each routine on `instance` in order, each after the previous one has ended.
Engine::Routine Chain(Engine::MonoBehaviour* instance, std::vector<Engine::Routine> actions);
// Calls `action` at once, then waits one frame.
Engine::Routine Do(std::function<void()> action);

// Asks `action` at each step (the first at once) until it returns `result`.
template <class Result>
Engine::Routine Until(Function<Result> action, Result result) {
    while (!(action() == result)) co_await Engine::NextFrame{};
}

// Drives `enumerator` and reports its end to `onFinished`: the error, or null.
Engine::Routine InternalRoutine(Engine::Routine enumerator,
                                std::function<void(std::exception_ptr)> onFinished);
// Starts `enumerator` on `monoBehaviour`; `onFinished` hears how it ended, and an error is then
// raised again so the loop reports it.
Engine::Coroutine SafeCoroutine(Engine::MonoBehaviour* monoBehaviour, Engine::Routine enumerator,
                                std::function<void(std::exception_ptr)> onFinished);

}  // namespace CoroutineHelper

}  // namespace Basalt
