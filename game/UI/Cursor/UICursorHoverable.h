#pragma once
// A UI image's answer to the cursor: its target while the image shows (enabled, and its alpha
// times its canvas group's is not 0), else Unknown. The group is the one on the image's object
// or its nearest parent, found when the component is made.
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/Cursor/CursorHoverableBehaviour.h"

namespace Tarn::UI {

class UICursorHoverable : public CursorHoverableBehaviour {
public:
    Engine::Ref<Engine::Image> targetImage;

    void Awake() override;
    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;
    bool m_isImpactByCanvasGroup() const { return static_cast<bool>(m_canvasGroup); }

    static void Reflect(Engine::TypeBuilder<UICursorHoverable>& t);

private:
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
};

}  // namespace Tarn::UI
