#pragma once
// Holds the state of a small state machine, separating the request (Transit) from applying it
// (Tick) so the owner runs entry work exactly once, in the frame a state is entered. The fields
// are guarded by a re-entrant lock so requests may come from another thread while the owner ticks.
#include <mutex>

#include "engine/core/Time.h"

namespace Basalt {

template <class T>
class FiniteState {
public:
    explicit FiniteState(T state) { Init(state); }

    T Current() const {
        std::lock_guard lock(m_lock);
        return m_state;
    }
    bool Entering() const {
        std::lock_guard lock(m_lock);
        return m_entering;
    }
    float EnterTime() const { return m_enterTime; }

    // The next Tick enters newState (even when it is the current one); a later Transit before
    // that Tick wins.
    void Transit(T newState) {
        std::lock_guard lock(m_lock);
        m_nextState = newState;
        m_transitting = true;
    }

    T Tick() {
        std::lock_guard lock(m_lock);
        if (m_transitting) {
            m_enterTime = Engine::Time::time();
            m_state = m_nextState;
            m_transitting = false;
            m_entering = true;
            return m_state;
        }
        m_entering = false;
        return m_state;
    }

    void ResetEnterTime() { m_enterTime = Engine::Time::time(); }

private:
    void Init(T state) {
        m_state = m_nextState = state;
        m_transitting = true;
        m_entering = false;
    }

    mutable std::recursive_mutex m_lock;
    T m_state{};
    T m_nextState{};
    bool m_transitting = false;
    bool m_entering = false;
    float m_enterTime = 0;
};

}  // namespace Basalt
