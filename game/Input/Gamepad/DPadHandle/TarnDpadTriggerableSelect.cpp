/*
 * Adds holding to the d-pad selection. OnTrigger marks the selected target as held, after which
 * OnDPad passes presses to that target instead of moving, until OnTriggerRelease lets go. Targets
 * that are not triggable can still be selected, but get no calls.
 */
#include "game/Input/Gamepad/DPadHandle/TarnDpadTriggerableSelect.h"

#include "game/Input/Gamepad/DPadHandle/DPadSelectingHelper.h"

namespace Tarn::Inputs {

TarnDpadTriggerableSelect::TarnDpadTriggerableSelect(Engine::MonoBehaviour* entity,
                                                     const std::vector<ITarnSelectable*>& targets,
                                                     ITarnSelectable* defaultTarget)
    : TarnDPadSelect(entity, targets, defaultTarget) {}

TarnDpadTriggerableSelect::~TarnDpadTriggerableSelect() {
    *m_alive = false;
}

ITarnTriggable* TarnDpadTriggerableSelect::SelectedTriggable() {
    DropDestroyed();  // the selection may have been destroyed since the last look
    // Gives null for an empty selection as well as for a target without the triggable interface.
    return dynamic_cast<ITarnTriggable*>(selecting);
}

void TarnDpadTriggerableSelect::Reset() {
    if (ITarnTriggable* t = SelectedTriggable()) {
        t->SetTrigger(false);
        t->SetSelected(false);
    }
    m_triggering = false;
}

void TarnDpadTriggerableSelect::OnDPad(Engine::Vector2 vec) {
    if (!m_triggering || !selecting) {
        if (ITarnTriggable* t = SelectedTriggable()) t->SetSelected(false);
        if (m_selectMode == SelectMode::NearestAndSize)
            FindNeareast2(vec);
        else
            FindNeareast(vec);
        if (ITarnTriggable* t = SelectedTriggable()) t->SetSelected(true);
        return;
    }
    HeldDPad(vec).Forget();
}

Engine::Task<void> TarnDpadTriggerableSelect::HeldDPad(Engine::Vector2 vec) {
    ITarnTriggable* held = SelectedTriggable();
    if (!held) co_return;
    // The coroutine's own copy of the shared flag outlives the selector, so it can be read after
    // the wait, before any member is touched.
    auto alive = m_alive;
    // Stops Tick from changing the selection while the held target handles the press; the pointer
    // returns to the target before ticking resumes.
    _disableTicker = true;
    co_await held->OnDPad(vec, this);
    if (!*alive) co_return;
    MoveToSelecting();
    _disableTicker = false;
}

void TarnDpadTriggerableSelect::OnTrigger() {
    ITarnTriggable* t = SelectedTriggable();
    if (!t || !t->Triggerable()) return;
    t->SetSelected(true);
    t->SetTrigger(true);
    m_trigerringObj = t;
    m_triggering = true;
}

void TarnDpadTriggerableSelect::OnTriggerRelease() {
    if (!m_trigerringObj) return;
    // Both fields are cleared before the liveness check, so a vanished target cannot leave the
    // hold switched on.
    ITarnTriggable* held = m_trigerringObj;
    m_triggering = false;
    m_trigerringObj = nullptr;
    // A held target destroyed meanwhile has left the list: there is nothing to let go of.
    DropDestroyed();
    // Only addresses are compared here; held is not called until it is found in the list.
    bool alive = false;
    for (ITarnSelectable* t : targets())
        if (dynamic_cast<ITarnTriggable*>(t) == held) alive = true;
    if (!alive) return;
    held->SetSelected(false);
    held->SetTrigger(false);
}

void TarnDpadTriggerableSelect::OnPointerOutOfSelecting() {
    ITarnTriggable* t = SelectedTriggable();
    // During a hold the pointer may leave the target without letting go of it.
    if (!t || m_triggering) return;
    t->SetTrigger(false);
    t->SetSelected(false);
}

}  // namespace Tarn::Inputs
