#pragma once
// Turns any pointer click on its object into OnClick; added by code to objects that should
// answer a tap without a button.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::Puzzles {

class ClickHandler : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    using OnClickHandler = Engine::ListenerList<>;
    OnClickHandler OnClick;

    void OnPointerClick(Engine::PointerEventData&) override { OnClick.Invoke(); }

    static void Reflect(Engine::TypeBuilder<ClickHandler>& t);
};

}  // namespace Tarn::Puzzles
