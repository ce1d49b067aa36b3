/*
 * Makes a scroll rect's content come to rest with one item at the centre of the view. Items are
 * the content's active children, so indices shift when a child is shown or hidden. Drags and wheel
 * events are only noted as they happen; LateUpdate turns them into a selection, and SelectIndex
 * moves the content and raises the event.
 */
#include "engine/ui/ScrollSnapList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/events/PointerEventData.h"

template struct Engine::RegisterComponent<Engine::ScrollSnapList>;

namespace Engine {

void ScrollSnapList::Reflect(TypeBuilder<ScrollSnapList>& t) {
    t.Field("startingIndex", &ScrollSnapList::startingIndex);
}

int ScrollSnapList::itemCount() const {
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return 0;
    int n = 0;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->activeSelf()) ++n;
    return n;
}

// Counts down over active children only: with the second of three children inactive, index 1 is
// the third. The result is also null when that child is not a RectTransform.
RectTransform* ScrollSnapList::GetItem(int index) const {
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content || index < 0) return nullptr;
    for (int i = 0; i < content->childCount(); ++i) {
        Transform* child = content->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (index-- == 0) return dynamic_cast<RectTransform*>(child);
    }
    return nullptr;
}

// Both centres go into the space of the content's parent, where the content's position is
// expressed, so the difference can be added to it. Needs a scroll rect with content. If both axes
// are on, horizontal wins.
Vector2 ScrollSnapList::OffsetToCentre(RectTransform* item) const {
    ScrollRect* scroll = scrollRect();
    RectTransform* view = scroll->viewRect();
    Transform* space = scroll->content()->parent();
    auto corners = item->GetWorldCorners();
    Vector3 itemCentre = (corners[0] + corners[2]) * 0.5f;
    Vector2 c = view->rect().center();
    Vector3 viewCentre = view->TransformPoint(Vector3{c.x, c.y, 0});
    if (space) {
        itemCentre = space->InverseTransformPoint(itemCentre);
        viewCentre = space->InverseTransformPoint(viewCentre);
    }
    Vector3 d = viewCentre - itemCentre;
    return scroll->horizontal() ? Vector2{d.x, 0} : Vector2{0, d.y};
}

int ScrollSnapList::NearestIndex() const {
    ScrollRect* scroll = scrollRect();
    if (!scroll || !scroll->content()) return -1;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0, n = itemCount(); i < n; ++i) {
        Vector2 d = OffsetToCentre(GetItem(i));
        float distance = std::fabs(d.x) + std::fabs(d.y);
        // The strict comparison gives a tie to the lower index.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void ScrollSnapList::SelectIndex(int index, bool notify) {
    int n = itemCount();
    if (n == 0) return;
    index = std::clamp(index, 0, n - 1);
    RectTransform* item = GetItem(index);
    RectTransform* content = scrollRect()->content();
    // Runs even when the index is unchanged, which recentres an item after a short drag; only the
    // event depends on a change.
    content->SetAnchoredPosition(content->anchoredPosition() + OffsetToCentre(item));
    bool changed = index != m_selected;
    m_selected = index;
    if (changed && notify) OnItemSelected.Invoke(item, index);
}

void ScrollSnapList::Start() {
    // A selection made before the first frame (by code, on a list just shown) stands.
    if (m_selected < 0) SelectIndex(startingIndex, false);
}

void ScrollSnapList::LateUpdate() {
    ScrollRect* scroll = scrollRect();
    bool dragging = scroll && scroll->isDragging();
    // Snaps on the first frame after a drag ends. Wheel steps gathered during a drag are dropped
    // below.
    if (m_wasDragging && !dragging) {
        SelectIndex(NearestIndex());
    } else if (m_wheelSteps != 0 && !dragging) {
        // Also puts back the content the scroll rect moved by the wheel's few pixels.
        SelectIndex(std::max(m_selected, 0) + m_wheelSteps);
    }
    m_wheelSteps = 0;
    m_wasDragging = dragging;
}

void ScrollSnapList::OnScroll(PointerEventData& eventData) {
    ScrollRect* scroll = scrollRect();
    if (!isActiveAndEnabled() || !scroll) return;
    // The way the scroll rect moves the content: wheel up moves a horizontal list's content left
    // (the next item comes to the centre) and a vertical one's down (the item above comes).
    const Vector2 d = eventData.scrollDelta;
    // A horizontal list follows the stronger component. Scroll (0, 1) gives +1 there and -1 in a
    // vertical list; only the sign counts, so each event is one step at most.
    const float along = scroll->horizontal() ? (std::fabs(d.y) > std::fabs(d.x) ? d.y : -d.x) : -d.y;
    if (along > 0) ++m_wheelSteps;
    if (along < 0) --m_wheelSteps;
}

}  // namespace Engine
