/*
 * Declares a gamepad receiver that reacts to the d-pad and the trigger and ignores both sticks.
 * Holding the trigger freezes d-pad moves but not the per-frame pointer check, while the ticker
 * switch does the reverse.
 */
#pragma once
// D-pad selection along neighbours set by hand on each target. The pointer keeps the current
// target under it each frame (the nearest listed one, no distance limit).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadManualTargetBase.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Tarn::Inputs {

class TarnDPadManualHandler : public IGamepadInputReciever {
public:
    // Keep one SelectableType per list, since Tick reads it from the first entry only.
    std::vector<Engine::Ref<TarnDPadManualTargetBase>> m_targets;
    // Becomes the current target in Init without a check that it is listed.
    Engine::Ref<TarnDPadManualTargetBase> m_default;

    const std::vector<Engine::Ref<TarnDPadManualTargetBase>>& Targets() const { return m_targets; }
    TarnDPadManualTargetBase* Current() const { return m_current.get(); }
    bool disableTicker() const { return _disableTicker; }
    void SetDisableTicker(bool v) { _disableTicker = v; }

    void Init(Engine::MonoBehaviour* entity);
    bool SetCurrent(TarnDPadManualTargetBase* target);
    void MoveToDefault() const;
    void MoveToCurrent() const;
    void Tick();

    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2 vec) override;
    // While this is set, OnDPad returns before it moves the pointer.
    void OnTrigger() override { m_triggering = true; }
    void OnTriggerRelease() override { m_triggering = false; }

    static void Reflect(Engine::TypeBuilder<TarnDPadManualHandler>& t);

private:
    bool Listed(const TarnDPadManualTargetBase* t) const;

    // Null when the last Tick found no target.
    Engine::Ref<TarnDPadManualTargetBase> m_current;
    bool m_triggering = false;
    Engine::Vector2 _lastMousePosition;
    bool _disableTicker = false;
};

}  // namespace Tarn::Inputs
