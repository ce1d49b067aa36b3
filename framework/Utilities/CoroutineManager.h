#pragma once
// A process-wide host for frame routines of code that has no component of its own, plus a list
// of plain per-frame actions.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Basalt {

class CoroutineManager : public MonoSingleton<CoroutineManager> {
public:
    Engine::Coroutine Run(Engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    Engine::Coroutine Run(const std::string& methodName) { return StartCoroutine(methodName); }
    void Stop(const Engine::Coroutine& routine) { StopCoroutine(routine); }

    void AddAction(Engine::Action action) { m_actions.push_back(std::move(action)); }
    // Removes the first equal action (same target and operation); absent: nothing.
    void RemoveAction(const Engine::Action& action);
    void ClearActions() { m_actions.clear(); }

    // Calls the actions by index while the index is below the current count: an action added
    // during the walk runs this frame; one removed shifts the rest, so the next is skipped once.
    // An action that throws ends this frame's walk.
    void Update() override;

private:
    std::vector<Engine::Action> m_actions;
};

}  // namespace Basalt
