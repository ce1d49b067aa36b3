#pragma once
// Relays a click of one chosen pointer button (a right-click menu, say) to code-added handlers.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/PointerEventData.h"

namespace Tarn::UI {

class ClickEvent : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    Engine::PointerEventData::InputButton ListenButton = Engine::PointerEventData::InputButton::Left;
    Engine::ListenerList<> OnClickEvent;

    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<ClickEvent>& t);
};

}  // namespace Tarn::UI
