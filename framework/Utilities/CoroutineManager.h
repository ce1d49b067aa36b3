#pragma once
// A process-wide host for frame routines of code that has no component of its own, plus a list
// of plain per-frame actions.
#include <string>

#include "engine/core/Callback.h"
#include "engine/events/ListenerList.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Basalt {

class CoroutineManager : public MonoSingleton<CoroutineManager> {
public:
    Engine::Coroutine Run(Engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    Engine::Coroutine Run(const std::string& methodName) { return StartCoroutine(methodName); }
    void Stop(const Engine::Coroutine& routine) { StopCoroutine(routine); }

    void AddAction(Engine::Action action) { m_actions.Add(std::move(action)); }
    // Removes the first equal action (same target and operation); absent: nothing.
    void RemoveAction(const Engine::Action& action);
    void ClearActions() { m_actions.Clear(); }

    // Calls the actions by index while the index is below the current count: an action added
    // during the walk runs this frame; one removed shifts the rest, so the next is skipped once.
    // An action whose target is gone is not called and leaves the list. An action that throws
    // ends this frame's walk.
    void Update() override;

private:
    Engine::ListenerList<> m_actions{Engine::WalkRule::ByIndex};
};

}  // namespace Basalt
