/*
 * Raises OnClick for pointer clicks and for direct calls, both going through Click.
 */
#include "game/Puzzles/ClickHandler.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<ClickHandler> kClickHandlerComponent;
}

void ClickHandler::Reflect(Engine::TypeBuilder<ClickHandler>&) {}

void ClickHandler::OnPointerClick(Engine::PointerEventData&) {
    Click();
}

void ClickHandler::Click() {
    // Tested here rather than in OnPointerClick, so direct callers can't click a disabled or
    // inactive object either.
    if (!isActiveAndEnabled()) return;
    OnClick.Invoke();
}

}  // namespace Tarn::Puzzles
