/*
 * Measures a row's or column's children and then places them, one axis at a time. CalcAlongAxis
 * sums or maximises the child sizes into the totals kept by LayoutGroup, and SetChildrenAlongAxis
 * reads those totals back to share out the real rectangle, so an axis must be measured before it
 * is placed. Both walk the child list that LayoutGroup::CalculateLayoutInputHorizontal gathers, so
 * the horizontal measuring comes before everything else. GetChildSizes feeds both passes, which
 * keeps their numbers in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Engine::VerticalLayoutGroup>;
template struct Engine::RegisterComponent<Engine::HorizontalLayoutGroup>;

namespace Engine {

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("childAlignment", &LayoutGroup::m_childAlignment);
}

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::m_spacing);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_forceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_forceExpandHeight);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::m_controlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::m_controlHeight);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!Control(axis)) {
        // A child whose size is not controlled reports its current size as both minimum and
        // preferred, so its slot neither shrinks nor grows between the two.
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot then takes a share of the surplus while the
    // child keeps its size. It also lifts a negative "no say" to 1.
    if (ForceExpand(axis)) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when the axis runs across the direction of the children: the height of a row or the
    // width of a column.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float mn, pref, flex;
        GetChildSizes(child, axis, mn, pref, flex);
        // Across, the largest child decides; along, sizes add up. With padding 10, spacing 5 and
        // preferred sizes 30 and 50, across gives 60 and along gives 10 + 35 + 55 - 5 = 95.
        if (alongOtherAxis) {
            totalMin = std::max(mn + pad, totalMin);
            totalPreferred = std::max(pref + pad, totalPreferred);
            totalFlexible = std::max(flex, totalFlexible);
        } else {
            totalMin += mn + m_spacing;
            totalPreferred += pref + m_spacing;
            totalFlexible += flex;
        }
    }
    // The loop added a spacing after the last child as well. An empty group has none to take back
    // and asks for its padding alone.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    if (alongOtherAxis) {
        float innerSize = size - pad;
        for (RectTransform* child : rectChildren()) {
            float mn, pref, flex;
            GetChildSizes(child, axis, mn, pref, flex);
            // A flexible child may fill the inner size, others stop at their preferred size. With
            // inner size 80, minimum 20 and preferred 50, the slot is 80 or 50. The minimum wins
            // even if it overflows the group.
            float required = Mathf::Clamp(innerSize, mn, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required);
            if (Control(axis))
                SetChildAlongAxis(child, axis, start, required);
            else
                SetChildAlongAxis(child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the children move as one block by the alignment. The
        // padding is subtracted here because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far children grow from minimum to preferred. Totals of 100 and 200 in a size of 150 give
    // 0.5, so a child ranging from 20 to 60 gets 40. Equal totals would divide by zero and keep 0.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : rectChildren()) {
        float mn, pref, flex;
        GetChildSizes(child, axis, mn, pref, flex);
        float childSize = Mathf::Lerp(mn, pref, minMaxLerp) + flex * itemFlexibleMultiplier;
        // The position advances by the slot, not by the child, so an uncontrolled child is aligned
        // inside its slot: a child of 40 in a slot of 100 at alignment 0.5 is shifted by 30.
        if (Control(axis))
            SetChildAlongAxis(child, axis, pos, childSize);
        else
            SetChildAlongAxis(child, axis, pos + (childSize - child->sizeDelta()[axis]) * alignment);
        pos += childSize + m_spacing;
    }
}

}  // namespace Engine
