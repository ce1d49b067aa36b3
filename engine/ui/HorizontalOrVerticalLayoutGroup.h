#pragma once
// Children in a row or a column with spacing. With child size control a child gets a size
// between its minimum and preferred size as space allows, plus its share of the surplus by
// flexible size (force-expand counts every child as flexible); without it children keep their
// size and are only placed.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float v) { m_spacing = v; }
    bool childForceExpandWidth() const { return m_forceExpand[0]; }
    void SetChildForceExpandWidth(bool v) { m_forceExpand[0] = v; }
    bool childForceExpandHeight() const { return m_forceExpand[1]; }
    void SetChildForceExpandHeight(bool v) { m_forceExpand[1] = v; }
    bool childControlWidth() const { return m_control[0]; }
    void SetChildControlWidth(bool v) { m_control[0] = v; }
    bool childControlHeight() const { return m_control[1]; }
    void SetChildControlHeight(bool v) { m_control[1] = v; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float m_spacing = 0;
    bool m_forceExpand[2] = {true, true};
    bool m_control[2] = {true, true};
};

}  // namespace Engine
