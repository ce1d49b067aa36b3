/*
 * Raises its event once per finished drag, without passing on the pointer data.
 */
#include "game/UI/Widgets/ScrollEvent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

void ScrollEvent::OnEndDrag(Engine::PointerEventData&) {
    OnScrollEvent.Invoke();
}

// Nothing is reflected: listeners are added from code.
void ScrollEvent::Reflect(Engine::TypeBuilder<ScrollEvent>&) {}

namespace {
const Engine::RegisterComponent<ScrollEvent> kScrollEventComponent;
}  // namespace

}  // namespace Tarn::UI
