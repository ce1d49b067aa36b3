#pragma once
// Sizes its own rectangle to the minimum or preferred size of its layout elements, per axis.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class ContentSizeFitter : public MonoBehaviour, public ILayoutController {
public:
    using RequiredTransform = RectTransform;
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return m_fit[0]; }
    void SetHorizontalFit(FitMode m) { m_fit[0] = m; }
    FitMode verticalFit() const { return m_fit[1]; }
    void SetVerticalFit(FitMode m) { m_fit[1] = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void LateUpdate() override;

private:
    void Fit(int axis);
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
