/*
 * Declares the slider's state and the small helpers that map its direction to an axis and a sense.
 * Public setters either go through the private Set or change a field and refresh the visuals, so
 * code that adds a setter has to do one of the two.
 */
#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider (or its
// handle's area). The fill and handle rectangles follow the value through their anchors.
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue() const { return m_minValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_maxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool v);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    // Still clamps and moves the visuals; a listener that writes the value back can use it without
    // raising the event again.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const { return m_fillRect.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return m_handleRect.get(); }
    void SetHandleRect(RectTransform* r);
    PersistentEvent<float>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void Start() override { UpdateVisuals(); }

    static void Reflect(TypeBuilder<Slider>& t);

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();
    // Index into a Vector2, 0 for x and 1 for y, shared by the anchor and drag code.
    int axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
    }
    // True when the value grows against its axis, that is leftwards or downwards.
    bool reverse() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }
    RectTransform* clickRect() const;

    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    Direction m_direction = Direction::LeftToRight;
    // Both rectangles are optional: the code that uses them tests for null first.
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    // Grip point in the handle's own space, set on each accepted press and subtracted while
    // dragging; zero when the press missed the handle.
    Vector2 m_offset;
    PersistentEvent<float> m_onValueChanged;
};

inline const RegisterComponent<Slider> kSliderComponent;

}  // namespace Engine
