/*
 * Passes pointer events on to listener lists, filtering clicks by button but letting the drag
 * events through unfiltered.
 */
#include "game/UI/Widgets/ClickEvent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

// With ListenButton left at its default, Left, a right click is ignored.
void ClickEvent::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button == ListenButton) OnClickEvent.Invoke();
}

void ClickEvent::OnBeginDrag(Engine::PointerEventData& eventData) {
    OnBeginDragEvent.Invoke(eventData);
}

void ClickEvent::OnEndDrag(Engine::PointerEventData& eventData) {
    OnEndDragEvent.Invoke(eventData);
}

// The listener lists are not reflected; only the button choice is.
void ClickEvent::Reflect(Engine::TypeBuilder<ClickEvent>& t) {
    t.Field("ListenButton", &ClickEvent::ListenButton);
}

namespace {
const Engine::RegisterComponent<ClickEvent> kClickEventComponent;
}  // namespace

}  // namespace Tarn::UI
