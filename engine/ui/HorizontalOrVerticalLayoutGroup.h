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
    bool childForceExpandWidth() const { return m_forceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { m_forceExpandWidth = v; }
    bool childForceExpandHeight() const { return m_forceExpandHeight; }
    void SetChildForceExpandHeight(bool v) { m_forceExpandHeight = v; }
    bool childControlWidth() const { return m_controlWidth; }
    void SetChildControlWidth(bool v) { m_controlWidth = v; }
    bool childControlHeight() const { return m_controlHeight; }
    void SetChildControlHeight(bool v) { m_controlHeight = v; }

    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float m_spacing = 0;
    bool ForceExpand(int axis) const { return axis == 0 ? m_forceExpandWidth : m_forceExpandHeight; }
    bool Control(int axis) const { return axis == 0 ? m_controlWidth : m_controlHeight; }

    bool m_forceExpandWidth = true;
    bool m_forceExpandHeight = true;
    bool m_controlWidth = true;
    bool m_controlHeight = true;
};

}  // namespace Engine
