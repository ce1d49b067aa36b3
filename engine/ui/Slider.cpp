/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle. A press
 * or drag goes through UpdateDrag, which turns the screen point into a fraction of the clickable
 * area; like the value setters it ends in Set, which clamps, stores, redraws and notifies in that
 * order. Reflection writes the fields directly and bypasses Set.
 */
#include "engine/ui/Slider.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

void Slider::SetMinValue(float v) {
    m_minValue = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_maxValue = v;
    Set(m_value, true);
    // Set returns early when the value is unchanged, yet its place in the range has moved: 5 sits
    // at 0.5 in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    m_wholeNumbers = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    m_fillRect = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    m_handleRect = r;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    float n = Mathf::Clamp(v, m_minValue, m_maxValue);
    if (m_wholeNumbers) n = Mathf::Round(n);
    return n;
}

// Rounds on reading too, because reflection can store a fraction in m_value without passing
// ClampValue.
float Slider::value() const {
    return m_wholeNumbers ? Mathf::Round(m_value) : m_value;
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to report; 0 rests the slider at its starting end.
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0;
    return Mathf::InverseLerp(m_minValue, m_maxValue, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, v));
}

void Slider::Set(float v, bool notify) {
    float n = ClampValue(v);
    // Drags that resolve to the same value stop here: moving from 3.1 to 3.4 with whole numbers
    // stays at 3 and raises nothing.
    if (m_value == n) return;
    m_value = n;
    UpdateVisuals();
    // Raised last, so a listener reads the new value and anchors.
    if (notify) m_onValueChanged.Invoke(n);
}

// The cross axis keeps anchors 0 to 1. At 0.25 a LeftToRight fill spans 0 to 0.25 and a
// RightToLeft one 0.75 to 1, with both handle anchors at 0.25 or 0.75.
void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = m_fillRect.get()) {
        Vector2 amin = Vector2::zero(), amax = Vector2::one();
        if (reverse())
            amin[a] = 1 - n;
        else
            amax[a] = n;
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = m_handleRect.get()) {
        Vector2 amin = Vector2::zero(), amax = Vector2::one();
        amin[a] = amax[a] = reverse() ? 1 - n : n;
        handle->SetAnchors(amin, amax);
    }
}

namespace {
// RectTransform is final: its exact type is the test, cheaper than a cast on every drag.
RectTransform* RectParent(const RectTransform& child) {
    Transform* p = child.parent();
    // The null test must come first, as typeid on a dereferenced null pointer throws.
    return p && typeid(*p) == typeid(RectTransform) ? static_cast<RectTransform*>(p) : nullptr;
}
}  // namespace

// Anchors are fractions of the parent's rectangle, so the pointer is measured in the handle's
// parent, then the fill's, before falling back to the slider's own.
RectTransform* Slider::clickRect() const {
    if (RectTransform* h = m_handleRect.get())
        if (RectTransform* p = RectParent(*h)) return p;
    if (RectTransform* f = m_fillRect.get())
        if (RectTransform* p = RectParent(*f)) return p;
    return rectTransform();
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = clickRect();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(),
                                                                  local))
        return;
    Rect r = area->rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Distance from the area's low edge, less the grip offset. With r.x at -100, a width of 200
    // and no offset, local.x 50 gives 150 and so 0.75; a reversed slider takes 0.25.
    float pos = (a == 0 ? local.x - r.x : local.y - r.y) - m_offset[a];
    float n = Mathf::Clamp01(pos / size);
    SetNormalizedValue(reverse() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Reset before either branch, or the grip of an earlier press would shift this one.
    m_offset = Vector2::zero();
    RectTransform* handle = m_handleRect.get();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.enterEventCamera())) {
        // Pressed on the handle: keep the grip point under the pointer.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(),
                                                                     local))
            m_offset = local;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

}  // namespace Engine

template <>
struct Engine::EnumInfo<Engine::Slider::Direction> {
    static constexpr EnumEntry<Engine::Slider::Direction> entries[] = {
        {"LeftToRight", Engine::Slider::Direction::LeftToRight},
        {"RightToLeft", Engine::Slider::Direction::RightToLeft},
        {"BottomToTop", Engine::Slider::Direction::BottomToTop},
        {"TopToBottom", Engine::Slider::Direction::TopToBottom}};
};

// Content sets the fields as they stand; the fill and handle follow the value once it starts.
void Engine::Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Field("m_MinValue", &Slider::m_minValue);
    t.Field("m_MaxValue", &Slider::m_maxValue);
    t.Field("m_WholeNumbers", &Slider::m_wholeNumbers);
    // Neither clamped to the range nor announced to listeners when set this way.
    t.Field("m_Value", &Slider::m_value);
    t.Field("m_Direction", &Slider::m_direction);
    t.Field("m_FillRect", &Slider::m_fillRect);
    t.Field("m_HandleRect", &Slider::m_handleRect);
    t.Field("m_OnValueChanged", &Slider::m_onValueChanged);
}

// Declared beside the type, compiled here once.
template struct Engine::RegisterComponent<Engine::Slider>;
