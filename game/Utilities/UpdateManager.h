#pragma once
// The game's per-frame broadcaster: plain callbacks registered for the frame and the late
// frame, and a 64-bit tick counting the frames handled. A broadcast calls the list as it stood
// when the broadcast began (the snapshot rule): a callback registered meanwhile runs from the
// next frame, one unregistered meanwhile still runs in this one. A callback whose target is gone
// (a component destroyed without unregistering) is never called and leaves the list.
#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/events/ListenerList.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Tarn {

class UpdateManager : public Basalt::ComponentSingleton<UpdateManager> {
public:
    UpdateManager();

    static void RegisterUpdate(const Engine::Action& _action);
    // Removes the most recently appended equal entry; an unknown callback changes nothing.
    static void UnregisterUpdate(const Engine::Action& _action);
    static void RegisterLateUpdate(const Engine::Action& _action);
    static void UnregisterLateUpdate(const Engine::Action& _action);
    // Frames handled so far; 0 when no manager exists any more.
    static uint64_t CurrentTick();

    // A callback that throws ends that broadcast; the tick has been counted already.
    void Update() override;
    void LateUpdate() override;

private:
    // Each starts with one callback that does nothing, so a broadcast never finds it empty.
    Engine::ListenerList<> m_updates{Engine::WalkRule::Snapshot};
    Engine::ListenerList<> m_lateUpdates{Engine::WalkRule::Snapshot};
    uint64_t m_currentTick = 0;
};

}  // namespace Tarn
