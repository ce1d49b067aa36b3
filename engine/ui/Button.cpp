/*
 * Filters pointer clicks down to the left button and hands them to Press, which tests the active
 * and interactable state itself, so direct callers of Press meet the same conditions.
 */
#include "engine/ui/Button.h"

#include "engine/reflection/Registration.h"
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

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("m_OnClick", &Button::m_onClick);
}

}  // namespace Engine

// Declared beside the type, compiled here once.
template struct Engine::RegisterComponent<Engine::Button>;
