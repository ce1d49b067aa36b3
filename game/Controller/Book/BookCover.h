#pragma once
// The closed cover's hit area: a click or any drag on it runs its scene-bound event (usually
// the book's open).
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::Controllers {

class BookCover : public Engine::MonoBehaviour,
                  public Engine::IPointerClickHandler,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    Engine::PersistentEvent<> ActionEvent;

    void OnPointerClick(Engine::PointerEventData&) override { ActionEvent.Invoke(); }
    void OnBeginDrag(Engine::PointerEventData&) override { ActionEvent.Invoke(); }
    void OnDrag(Engine::PointerEventData&) override { ActionEvent.Invoke(); }
    void OnEndDrag(Engine::PointerEventData&) override { ActionEvent.Invoke(); }

    static void Reflect(Engine::TypeBuilder<BookCover>& t) {
        t.Field("ActionEvent", &BookCover::ActionEvent);
    }
};

}  // namespace Tarn::Controllers
