#pragma once
// A control that invokes onClick when clicked with the left button (pointer or submit) while
// active and interactable.
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    PersistentEvent<>& onClick() { return m_onClick; }
    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does: nothing unless active and interactable.
    void Press();

    static void Reflect(TypeBuilder<Button>& t);

private:
    PersistentEvent<> m_onClick;
};

inline const RegisterComponent<Button> kButtonComponent;

}  // namespace Engine
