/*
 * Runs a one-shot timer by method name: a press starts it, three other pointer events cancel it,
 * and expiry tells the listeners.
 */
#include "game/UI/Widgets/LongPressEvent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Invoker.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

void LongPressEvent::OnPointerDown(Engine::PointerEventData&) {
    // One pending call at most, even if a second press comes without a release.
    Engine::Invoker::CancelInvoke(this, "LongPress");
    // A release after 0.6 seconds cancels the call, so nothing is raised.
    Engine::Invoker::Invoke(this, "LongPress", kHoldSeconds);
}

void LongPressEvent::OnPointerUp(Engine::PointerEventData&) {
    Engine::Invoker::CancelInvoke(this, "LongPress");
}

// Coming back with the pointer still held does not restart the wait; that takes a new press.
void LongPressEvent::OnPointerExit(Engine::PointerEventData&) {
    Engine::Invoker::CancelInvoke(this, "LongPress");
}

void LongPressEvent::OnBeginDrag(Engine::PointerEventData&) {
    Engine::Invoker::CancelInvoke(this, "LongPress");
}

void LongPressEvent::LongPress() {
    OnLongPressEvent.Invoke();
}

void LongPressEvent::Reflect(Engine::TypeBuilder<LongPressEvent>& t) {
    // This name must match the string given to Invoke and CancelInvoke.
    t.Method("LongPress", &LongPressEvent::LongPress);
}

namespace {
const Engine::RegisterComponent<LongPressEvent> kLongPressEventComponent;
}  // namespace

}  // namespace Tarn::UI
