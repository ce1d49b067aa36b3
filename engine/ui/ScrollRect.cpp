/*
 * Moves a content rectangle behind a view in answer to drags, the wheel and normalized positions.
 * UpdateBounds measures both rectangles in the view's space, and CalculateOffset and the
 * normalized positions read those stored bounds, so it has to run before them. Drag and wheel
 * input ends in SetContentAnchoredPosition, which moves the content, refreshes the bounds and
 * raises the change event. LateUpdate pulls content back over the view when no drag is under way.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

template struct Engine::RegisterComponent<Engine::ScrollRect>;

namespace Engine {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("m_Content", &ScrollRect::m_content);
    t.Field("m_Viewport", &ScrollRect::m_viewport);
    t.Field("m_Horizontal", &ScrollRect::m_horizontal);
    t.Field("m_Vertical", &ScrollRect::m_vertical);
    t.Field("m_MovementType", &ScrollRect::m_movementType);
    t.Field("m_ScrollSensitivity", &ScrollRect::m_scrollSensitivity);
}

namespace {
// Resistance past the edge: the result grows ever more slowly and stays below the view size. A
// pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43; the sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = m_viewport.get()) return v;
    return static_cast<RectTransform*>(transform());
}

// Measures through all four corners, so turned content gets the box around it. Without content the
// content bounds are reset, while the view bounds are still valid.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    Rect vr = view->rect();
    m_viewBounds = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width, vr.height, 0));
    RectTransform* c = m_content.get();
    if (!c) {
        m_contentBounds = Bounds();
        return;
    }
    // The content's corners in the view's space.
    Matrix4x4 toView = view->worldToLocalMatrix() * c->localToWorldMatrix();
    auto corners = c->GetLocalCorners();
    Vector3 mn = toView.MultiplyPoint3x4(corners[0]), mx = mn;
    for (auto& p : corners) {
        Vector3 q = toView.MultiplyPoint3x4(p);
        mn = Vector3::Min(mn, q);
        mx = Vector3::Max(mx, q);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector3 size = b.size(), pos = b.center;
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = m_viewBounds.size()[a] - size[a];
        if (excess > 0) {
            // The pivot decides which edge stays put while the box grows. Content 50 high in a
            // view of 200 has an excess of 150; with pivot 1 the centre drops by 75 and the top
            // edge stays where it was.
            pos[a] -= excess * (pivot[a] - 0.5f);
            size[a] = m_viewBounds.size()[a];
        }
    }
    m_contentBounds = Bounds(pos, size);
}

// Gives the correction that closes the gap left between content and view after a move by delta.
// With the view at 0 to 200 and content at 0 to 500, a delta of 30 opens a gap on the left and
// returns -30. As the content box is at least view-sized, an axis has a gap on one side at most.
// Axes switched off return 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    Vector3 mn = m_contentBounds.min(), mx = m_contentBounds.max();
    if (m_horizontal) {
        float maxOffset = m_viewBounds.max().x - (mx.x + delta.x);
        float minOffset = m_viewBounds.min().x - (mn.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_vertical) {
        float maxOffset = m_viewBounds.max().y - (mx.y + delta.y);
        float minOffset = m_viewBounds.min().y - (mn.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = m_content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // A switched-off axis keeps its present coordinate, whatever the caller asks for.
    if (!m_horizontal) position.x = now.x;
    if (!m_vertical) position.y = now.y;
    if (position.x != now.x || position.y != now.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
    NotifyIfMoved();
}

// Compares with the last recorded position, so moves made outside this class are reported on the
// next call. The huge negative start value marks the first call, which records without raising the
// event. Recording comes before Invoke, so a listener that calls back in without moving the
// content does not raise it again.
void ScrollRect::NotifyIfMoved() {
    if (!m_content) return;
    Vector2 p = m_content->anchoredPosition();
    if (p.x == m_lastNotified.x && p.y == m_lastNotified.y) return;
    bool first = m_lastNotified.x < -1e29f;
    m_lastNotified = p;
    if (!first) m_onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        float cs = m_contentBounds.size()[a], vs = m_viewBounds.size()[a];
        // With nothing hidden there is no range to divide by, so the answer is just 0 or 1.
        // Otherwise, content 500 wide starting at -150 under a view from 0 to 200 gives 150 / 300
        // = 0.5.
        if (cs <= vs || Mathf::Approximately(cs, vs))
            out[a] = m_viewBounds.min()[a] > m_contentBounds.min()[a] ? 1.0f : 0.0f;
        else
            out[a] = (m_viewBounds.min()[a] - m_contentBounds.min()[a]) / (cs - vs);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// The inverse of normalizedPosition: for 0.5 with 300 hidden, the content's near edge belongs 150
// before the view's, and the local position shifts by the difference. Values outside 0 to 1 are
// not clamped here, and the axis switches are not consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = m_content.get();
    if (!c) return;
    UpdateBounds();
    float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    float contentMin = m_viewBounds.min()[axis] - value * hidden;
    Vector3 lp = c->localPosition();
    float target = lp[axis] + contentMin - m_contentBounds.min()[axis];
    if (Mathf::Abs(lp[axis] - target) > 0.01f) {
        lp[axis] = target;
        c->SetLocalPosition(lp);
        UpdateBounds();
    }
    NotifyIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    // Zero remains the start cursor if the pointer's ray misses the view's plane.
    m_pointerStartLocalCursor = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                             m_pointerStartLocalCursor);
    m_contentStartPosition = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !m_content)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                                  e.pressEventCamera(), local))
        return;
    UpdateBounds();
    // Measured from the start of the drag, not from the previous event, so corrections at an edge
    // do not build up and the content follows the pointer back exactly.
    Vector2 position = m_contentStartPosition + (local - m_pointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    position += offset;
    // The offset has already put the content at the edge; elastic movement gives part of the pull
    // back. Pulled 100 past the left edge of a view of 200, the offset is -100 and the content
    // ends about 43 past it.
    if (m_movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel up scrolls the content down
    // A list with one axis takes the stronger of the two wheel components, so a sideways wheel
    // also scrolls a vertical list.
    if (m_vertical && !m_horizontal) {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = m_content->anchoredPosition() + delta * m_scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate brings it back.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - m_content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

// Applies the whole correction at once, without easing. It also catches content or a view that was
// resized or moved by other code.
void ScrollRect::LateUpdate() {
    if (!m_content || m_dragging || m_movementType == MovementType::Unrestricted) return;
    UpdateBounds();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (offset.x != 0 || offset.y != 0) SetContentAnchoredPosition(m_content->anchoredPosition() + offset);
}

}  // namespace Engine
