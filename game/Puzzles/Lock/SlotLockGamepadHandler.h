#pragma once
// The d-pad of a slot lock: one axis moves the selection over the groups, the other rolls the
// selected group, by the lock's type (a row of wheels selects on x and rolls on -y, a column
// selects on y and rolls on x, the camping box only selects; its switches are clicked).
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Puzzles/Lock/SlotPuzzleType.h"

namespace Engine {
class MonoBehaviour;
}

namespace Tarn::Inputs {
class ITarnSelectable;
class TarnDPadSelect;
}  // namespace Tarn::Inputs

namespace Tarn::UI {
class UIGamepadButton;
}

namespace Tarn::Puzzles {

class SlotGroupBase;

class SlotLockGamepadHandler {
public:
    SlotLockGamepadHandler();
    ~SlotLockGamepadHandler();
    SlotLockGamepadHandler(const SlotLockGamepadHandler&) = delete;
    SlotLockGamepadHandler& operator=(const SlotLockGamepadHandler&) = delete;

    // One d-pad target per group (around its image), the first the default; the selection lives
    // as long as the receiver.
    void Init(Engine::MonoBehaviour* receiver, const std::vector<Engine::Ref<SlotGroupBase>>& groups,
              SlotPuzzleType type);
    void OnDPad(float x, float y);
    void MoveToSelecting();
    void Dispose();

    Inputs::TarnDPadSelect* dPadSelect() const { return m_dPadSelect.get(); }
    const std::vector<Inputs::ITarnSelectable*>& selectables() const { return m_selectables; }

private:
    std::vector<Engine::Ref<SlotGroupBase>> m_slotGroups;
    std::vector<std::unique_ptr<UI::UIGamepadButton>> m_targets;  // owns what m_selectables names
    std::vector<Inputs::ITarnSelectable*> m_selectables;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dPadSelect;
    SlotPuzzleType m_type = SlotPuzzleType::Horizontal;
};

}  // namespace Tarn::Puzzles
