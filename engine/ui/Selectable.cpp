/*
 * Records press and hover as two flags from the pointer events and works out the selection state
 * from them on request. The interactable switch, the canvas groups and the event system's selected
 * object are read at each query, so a change to them needs no call here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::InheritedInteractable(transform());
}

void Selectable::SetTargetGraphic(Graphic* g) {
    m_targetGraphic = g;
}

// The order of the tests is the priority: a control pressed, selected and hovered at once reports
// Pressed.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    m_pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
}

// Clears both flags so a control disabled in mid-press does not come back as Pressed.
void Selectable::OnDisable() {
    m_pointerDown = false;
    m_pointerInside = false;
}

}  // namespace Engine
