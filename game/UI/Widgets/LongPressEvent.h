#pragma once
// Raises OnLongPressEvent when a press is held for a second: the press schedules LongPress by
// name, and letting go, leaving the element or starting a drag cancels it.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::UI {

class LongPressEvent : public Engine::MonoBehaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerExitHandler,
                       public Engine::IBeginDragHandler {
public:
    static constexpr float kHoldSeconds = 1.0f;

    Engine::ListenerList<> OnLongPressEvent;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void LongPress();

    static void Reflect(Engine::TypeBuilder<LongPressEvent>& t);
};

}  // namespace Tarn::UI
