#pragma once
// A viewport onto a larger content rectangle that the pointer drags. Clamped movement keeps the
// content covering the view; elastic movement lets a drag pull past the edge with resistance
// and snaps back on release; unrestricted movement does not hold it. No inertia.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Bounds.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    using RequiredTransform = RectTransform;
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return m_content.get(); }
    void SetContent(RectTransform* c) { m_content = c; }
    // The viewport, or the scroll view's own rectangle when none is set.
    RectTransform* viewport() const { return m_viewport.get(); }
    void SetViewport(RectTransform* v) { m_viewport = v; }
    RectTransform* viewRect() const;
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool v) { m_horizontal = v; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool v) { m_vertical = v; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType t) { m_movementType = t; }
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float v) { m_scrollSensitivity = v; }

    // 0 at the left or bottom, 1 at the right or top of the content.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    PersistentEvent<Vector2>& onValueChanged() { return m_onValueChanged; }
    bool isDragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override { m_dragging = false; }

    // Content authors the content, viewport, axes, movement type and sensitivity.
    static void Reflect(TypeBuilder<ScrollRect>& t);

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void NotifyIfMoved();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_scrollSensitivity = 1.0f;
    Bounds m_contentBounds;
    Bounds m_viewBounds;
    Vector2 m_pointerStartLocalCursor;
    Vector2 m_contentStartPosition;
    bool m_dragging = false;
    Vector2 m_lastNotified{-1e30f, -1e30f};
    PersistentEvent<Vector2> m_onValueChanged;
};

inline const RegisterComponent<ScrollRect> kScrollRectComponent;

template <>
struct EnumInfo<ScrollRect::MovementType> {
    using enum ScrollRect::MovementType;
    static constexpr EnumEntry<ScrollRect::MovementType> entries[] = {
        {"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}};
};

}  // namespace Engine
