#pragma once
// Relays a click of one chosen pointer button (a right-click menu, say) to code-added handlers,
// and the start and end of a drag on its object with the pointer's event (its id and button,
// whatever the button), so one relay serves what is clicked and what is dragged.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/PointerEventData.h"

namespace Tarn::UI {

class ClickEvent : public Engine::MonoBehaviour,
                   public Engine::IPointerClickHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    Engine::PointerEventData::InputButton ListenButton = Engine::PointerEventData::InputButton::Left;
    Engine::ListenerList<> OnClickEvent;
    Engine::ListenerList<Engine::PointerEventData&> OnBeginDragEvent;
    Engine::ListenerList<Engine::PointerEventData&> OnEndDragEvent;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    // A drag is taken here only so that its start and end reach this object.
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<ClickEvent>& t);
};

}  // namespace Tarn::UI
