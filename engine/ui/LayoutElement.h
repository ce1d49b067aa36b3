#pragma once
// Sizes an object asks of the layout around it, above those its graphics ask (a negative size
// leaves the axis to them); or, with ignoreLayout, keeps it out of its parent's layout.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class LayoutElement : public MonoBehaviour, public ILayoutElement {
public:
    using RequiredTransform = RectTransform;

    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool v) { m_ignoreLayout = v; }
    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float v) { m_minWidth = v; }
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float v) { m_minHeight = v; }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float v) { m_preferredWidth = v; }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float v) { m_preferredHeight = v; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float v) { m_flexibleWidth = v; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float v) { m_flexibleHeight = v; }
    int layoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int v) { m_layoutPriority = v; }

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_flexibleWidth = -1, m_flexibleHeight = -1;
    int m_layoutPriority = 1;
};

}  // namespace Engine
