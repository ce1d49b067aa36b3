/*
 * Lets Engine::Button handle pointer down and up first, then publishes the event, so subscribers
 * run after the button's own handling. Clicks are left to the base class.
 */
#include "game/Puzzles/Lock/PasswordLockButton.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PasswordLockButton> kPasswordLockButtonComponent;
}

void PasswordLockButton::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerDown(eventData);
    _pointerDownSubject.OnNext(eventData);
}

void PasswordLockButton::OnPointerUp(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerUp(eventData);
    _pointerUpSubject.OnNext(eventData);
}

void PasswordLockButton::Reflect(Engine::TypeBuilder<PasswordLockButton>& t) {
    t.Base<Engine::Button>();
}

}  // namespace Tarn::Puzzles
