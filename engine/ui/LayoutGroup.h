#pragma once
// Base of the components that place their children: padding, child alignment, the children
// that take part (active, not ignoring layout) and the sizes the group itself asks for. A group
// at the root of a layout rebuilds it every frame; LayoutRebuilder rebuilds at once.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public MonoBehaviour, public ILayoutElement, public ILayoutController {
public:
    using RequiredTransform = RectTransform;

    RectOffset padding() const { return m_padding; }
    void SetPadding(RectOffset p) { m_padding = p; }
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor a) { m_childAlignment = a; }
    RectTransform* rectTransform() const { return static_cast<RectTransform*>(transform()); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMin[0]; }
    float preferredWidth() const override { return m_totalPreferred[0]; }
    float flexibleWidth() const override { return m_totalFlexible[0]; }
    float minHeight() const override { return m_totalMin[1]; }
    float preferredHeight() const override { return m_totalPreferred[1]; }
    float flexibleHeight() const override { return m_totalFlexible[1]; }

    void LateUpdate() override;

    static void Reflect(TypeBuilder<LayoutGroup>& t);

protected:
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }
    float GetTotalMinSize(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Top-left anchors; `pos` from the parent's top-left corner along the axis.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    float m_totalMin[2] = {0, 0};
    float m_totalPreferred[2] = {0, 0};
    float m_totalFlexible[2] = {0, 0};
};

}  // namespace Engine
