#pragma once
// What the loop and the handles of one started routine share: its host, its frames and its wait.
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/async/DueTime.h"
#include "engine/core/Object.h"

namespace Engine {

class MonoBehaviour;

struct RoutineState {
    Ref<MonoBehaviour> host;
    std::coroutine_handle<> top;      // outermost frame, owned here once started
    std::coroutine_handle<> current;  // innermost suspended frame, resumed next
    DueTime due;
    std::weak_ptr<RoutineState> waitingOn;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool done = false;
    bool stopped = false;
    std::exception_ptr error;

    ~RoutineState();
    void DestroyFrames();
};

}  // namespace Engine
