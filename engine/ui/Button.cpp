#include "engine/ui/Button.h"

#include "engine/ui/events/PointerEventData.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    m_onClick.Invoke();
}

}  // namespace Engine
