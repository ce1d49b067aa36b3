#pragma once
// Base of the interactive controls: an interactable switch (also governed by canvas groups),
// pointer press and hover tracking and the resulting selection state.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {

class Graphic;

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    using RequiredTransform = RectTransform;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    // Its own switch, and no enclosing canvas group that turns interaction off.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    Graphic* targetGraphic() const { return m_targetGraphic.get(); }
    void SetTargetGraphic(Graphic* g);
    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }
    SelectionState currentSelectionState() const;
    RectTransform* rectTransform() const { return static_cast<RectTransform*>(transform()); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
};

}  // namespace Engine
