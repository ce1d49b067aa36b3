/*
 * Turns d-pad input into selection moves and rolls. Init builds three parallel lists, where index
 * i means the same group in m_slotGroups, m_targets and m_selectables; OnDPad finds the selected
 * target in them and sends the roll to the group at that index.
 */
#include "game/Puzzles/Lock/SlotLockGamepadHandler.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Puzzles/Lock/SlotGroupBase.h"
#include "game/UI/Gamepad/UIGamepadButton.h"

namespace Tarn::Puzzles {

// Defined here, where the types the header only declares are complete, as the unique_ptr members
// need for deleting them.
SlotLockGamepadHandler::SlotLockGamepadHandler() = default;
SlotLockGamepadHandler::~SlotLockGamepadHandler() = default;

void SlotLockGamepadHandler::Init(Engine::MonoBehaviour* receiver,
                                  const std::vector<Engine::Ref<SlotGroupBase>>& groups,
                                  SlotPuzzleType type) {
    Dispose();
    m_dPadSelect.reset();  // before the targets it points at go
    m_slotGroups = groups;
    m_targets.clear();
    m_selectables.clear();
    for (const auto& group : groups) {
        SlotGroupBase* g = group.get();
        Engine::MonoBehaviour* element = nullptr;
        if (g) {
            Engine::Image* image = g->GetComponent<Engine::Image>();
            element = image ? static_cast<Engine::MonoBehaviour*>(image) : g;
        }
        // A missing group still gets a target, around nullptr; skipping it would shift the later
        // indices and roll the wrong group.
        m_targets.push_back(std::make_unique<UI::UIGamepadButton>(element));
        m_selectables.push_back(m_targets.back().get());
    }
    m_dPadSelect = std::make_unique<Inputs::TarnDPadSelect>(
        receiver, m_selectables, m_selectables.empty() ? nullptr : m_selectables[0]);
    m_type = type;
}

void SlotLockGamepadHandler::OnDPad(float x, float y) {
    float select = 0;
    float roll = 0;
    switch (m_type) {
        case SlotPuzzleType::Horizontal:
            select = x;
            // A y of 1 gives -1, a backward step; a y of -1 gives a forward one.
            roll = -y;
            break;
        case SlotPuzzleType::Vertical:
            select = y;
            roll = x;
            break;
        case SlotPuzzleType::CampingBoxSP:
            select = x;
            break;
        default:
            return;
    }
    if (!m_dPadSelect) return;
    // Selection goes first, so with both axes set the roll reaches whichever group is selected
    // after this call.
    if (select != 0) m_dPadSelect->OnDPad({x, y});
    if (roll == 0) return;
    for (size_t i = 0; i < m_selectables.size() && i < m_slotGroups.size(); ++i) {
        if (m_selectables[i] != m_dPadSelect->selecting) continue;
        if (SlotGroupBase* group = m_slotGroups[i].get()) group->SendRoll(Engine::Mathf::RoundToInt(roll));
        return;
    }
}

void SlotLockGamepadHandler::MoveToSelecting() {
    if (m_dPadSelect) m_dPadSelect->MoveToSelecting();
}

void SlotLockGamepadHandler::Dispose() {
    if (m_dPadSelect) m_dPadSelect->Dispose();
}

}  // namespace Tarn::Puzzles
