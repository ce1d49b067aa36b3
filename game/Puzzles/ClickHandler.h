#pragma once
// A click source for scene objects: a pointer click with any button raises OnClick while the
// component is enabled and its object active.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::Puzzles {

class ClickHandler : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    using OnClickHandler = Engine::ListenerList<>;
    OnClickHandler OnClick;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // What a click does; also for callers without a pointer.
    void Click();

    static void Reflect(Engine::TypeBuilder<ClickHandler>& t);
};

}  // namespace Tarn::Puzzles
