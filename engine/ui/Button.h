#pragma once
// A control that invokes onClick when clicked with the left button (pointer or submit) while
// active and interactable.
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    PersistentEvent<>& onClick() { return m_onClick; }
    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does: nothing unless active and interactable.
    void Press();

private:
    PersistentEvent<> m_onClick;
};

}  // namespace Engine
