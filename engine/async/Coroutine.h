#pragma once
// Handle of a started routine (the engine's Coroutine): ask whether it runs, stop it through its
// host, or wait for its end from another routine (co_await) or a task.
#include <memory>
#include <utility>

#include "engine/async/RoutineState.h"

namespace Engine {

class Coroutine {
public:
    using IsRoutineWait = void;
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) {}
    bool IsRunning() const { return m_state && !m_state->done && !m_state->stopped; }
    const std::shared_ptr<RoutineState>& State() const { return m_state; }
    explicit operator bool() const { return m_state != nullptr; }
    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.m_state == b.m_state; }

private:
    std::shared_ptr<RoutineState> m_state;
};

}  // namespace Engine
