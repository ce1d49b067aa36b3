/*
 * Gathers the children that take part in a layout, stores the group's measured sizes and turns
 * positions measured from the top-left corner into anchored positions. Derived groups measure
 * first and place afterwards, using the helpers here; LateUpdate starts the rebuild from the
 * topmost group.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    for (Transform* t : transform()->Children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !rt->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(rt)) continue;
        m_rectChildren.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    // The alignment value counts through rows of three: 5 gives remainder 2 and quotient 1, so 1.0
    // across and 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    // Width 200, side paddings of 10 and content 100 leave 80; centred, the start is 10 + 40 = 50.
    // Content too large makes this negative.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    // Pinned to a single point, so the size delta set below is the child's real size.
    child->SetAnchorMin(Vector2::up());
    child->SetAnchorMax(Vector2::up());
    Vector2 sd = child->sizeDelta();
    sd[axis] = size;
    child->SetSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    // Positions count downwards but y points up, hence the minus signs. At position 10, size 40
    // and pivot 0.5, x becomes 30 and y becomes -30.
    ap[axis] = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1 - child->pivot()[axis]);
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::LateUpdate() {
    Transform* p = transform()->parent();
    // A group whose direct parent holds a group leaves the rebuild to it, so nested levels don't
    // each start their own.
    bool root = !p || !p->gameObject()->GetComponent<LayoutGroup>();
    if (root) LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
}

}  // namespace Engine
