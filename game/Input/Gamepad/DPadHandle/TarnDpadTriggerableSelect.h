#pragma once
// A d-pad selection whose targets the trigger can hold: a held target takes the d-pad itself
// (the pointer stays off the selection meanwhile), and the release lets the d-pad move the
// selection again.
#include "game/Input/Gamepad/DPadHandle/ITarnTriggable.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"

namespace Tarn::Inputs {

enum class SelectMode { Nearest = 0, NearestAndSize = 1 };

class TarnDpadTriggerableSelect : public TarnDPadSelect {
public:
    TarnDpadTriggerableSelect(Engine::MonoBehaviour* entity, const std::vector<ITarnSelectable*>& targets,
                              ITarnSelectable* defaultTarget);
    ~TarnDpadTriggerableSelect() override;

    void SetSelectMode(SelectMode mode) { m_selectMode = mode; }
    void Reset();

    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override;
    void OnTriggerRelease() override;
    void OnPointerOutOfSelecting() override;

    bool triggering() const { return m_triggering; }

private:
    Engine::Task<void> HeldDPad(Engine::Vector2 vec);
    ITarnTriggable* SelectedTriggable();

    bool m_triggering = false;
    ITarnTriggable* m_trigerringObj = nullptr;
    SelectMode m_selectMode = SelectMode::NearestAndSize;
    // Read by a held d-pad still running when the selector goes.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Tarn::Inputs
