#pragma once
// The running work of one entered chapter, with one owner (the main controller) and one end.
// Routines, callbacks and the dispatcher's registration are tied to it: they hold its lifetime
// weakly or wait on its token, and its End stops every piece it was told about (the cinema, the
// talk, the transfers, the dispatcher) in one frame, before the way home, the game over or the
// chapter change awaits anything. A session never restarts: the next chapter entry makes a new one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/core/Lifetime.h"

namespace Tarn {

class GameFlowController;

class ChapterSession {
public:
    explicit ChapterSession(GameFlowController& owner) : m_owner(&owner) {}
    // Destroyed without an End (the controller going with the world), it stops nothing: what
    // it would stop may be gone already.
    ~ChapterSession() { Abandon(); }
    ChapterSession(const ChapterSession&) = delete;
    ChapterSession& operator=(const ChapterSession&) = delete;

    bool IsAlive() const { return !m_ended; }
    // The controller while the session is alive; null once it has ended.
    GameFlowController* Controller() const { return m_ended ? nullptr : m_owner; }
    // Ends with the session (its state turns dead at End, not only at destruction).
    const std::shared_ptr<Engine::ObjState>& State() const { return m_life.State(); }
    const Engine::Lifetime& GetLifetime() const { return m_life; }
    Engine::CancellationToken Token() const { return m_cts.Token(); }

    // Runs at End, the last added first. Added after the end, it runs at once.
    void OnEnd(std::function<void()> stop);
    // Cancels the token, marks the lifetime dead and runs the stops; later calls do nothing.
    void End();
    // Ends it without running the stops.
    void Abandon();

private:
    GameFlowController* m_owner;
    Engine::Lifetime m_life;
    Engine::CancellationTokenSource m_cts;
    std::vector<std::function<void()>> m_stops;
    bool m_ended = false;
};

// A session as the managers outside the flow see it: empty when none was ever given (a scene
// run on its own), expired once that session has ended.
using SessionRef = std::weak_ptr<ChapterSession>;

}  // namespace Tarn
