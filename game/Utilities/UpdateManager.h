#pragma once
// The game's per-frame broadcaster: plain callbacks registered for the frame and the late
// frame, and a 64-bit tick counting the frames handled. Lists are immutable: registering builds
// a new list, so a broadcast under way is never changed by its own callbacks.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Tarn {

class UpdateManager : public Basalt::ComponentSingleton<UpdateManager> {
public:
    using List = std::shared_ptr<const std::vector<Engine::Action>>;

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
    static List Append(const List& list, const Engine::Action& a);
    static List RemoveLast(const List& list, const Engine::Action& a);
    static const List& Empty();

    List m_updates = Empty();
    List m_lateUpdates = Empty();
    uint64_t m_currentTick = 0;
};

}  // namespace Tarn
