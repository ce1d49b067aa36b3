/*
 * Resizes the object's rectangle one axis at a time to its minimum or preferred size, and on each
 * late update forces a layout rebuild from it unless its parent has a LayoutGroup.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::Fit(int axis) {
    // An unconstrained axis keeps the size it has; index 0 is horizontal and 1 vertical.
    if (m_fit[axis] == FitMode::Unconstrained) return;
    auto* rt = static_cast<RectTransform*>(transform());
    float size = m_fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                 : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::LateUpdate() {
    Transform* p = transform()->parent();
    if (!p || !p->gameObject()->GetComponent<LayoutGroup>())
        LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform*>(transform()));
}

}  // namespace Engine
