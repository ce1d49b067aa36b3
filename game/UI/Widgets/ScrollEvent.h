#pragma once
// Tells code when a scroll drag on this element ends. It takes the press, release, exit and drag
// notifications itself so they stop here instead of reaching the elements around it.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::UI {

class ScrollEvent : public Engine::MonoBehaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerExitHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    Engine::ListenerList<> OnScrollEvent;

    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerUp(Engine::PointerEventData&) override {}
    void OnPointerExit(Engine::PointerEventData&) override {}
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<ScrollEvent>& t);
};

}  // namespace Tarn::UI
