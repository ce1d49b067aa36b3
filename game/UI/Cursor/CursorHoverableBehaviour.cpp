/*
 * Answers which cursor target an object offers. The plain behaviour returns its configured target,
 * while the UI one does so only as long as its image can be seen, using a canvas group looked up
 * once in Awake.
 */
#include "game/UI/Cursor/CursorHoverableBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "game/UI/Cursor/UICursorHoverable.h"

namespace Tarn::UI {

namespace {
const Engine::RegisterComponent<CursorHoverableBehaviour> kCursorHoverableBehaviourComponent;
const Engine::RegisterComponent<UICursorHoverable> kUICursorHoverableComponent;
}  // namespace

void CursorHoverableBehaviour::Reflect(Engine::TypeBuilder<CursorHoverableBehaviour>& t) {
    t.Field("CursorTarget", &CursorHoverableBehaviour::CursorTarget);
}

UI::CursorTarget CursorHoverableBehaviour::GetCursorTarget(Engine::GameObject*) {
    return CursorTarget;
}

void UICursorHoverable::Reflect(Engine::TypeBuilder<UICursorHoverable>& t) {
    t.Base<CursorHoverableBehaviour>();
    t.Field("targetImage", &UICursorHoverable::targetImage);
}

void UICursorHoverable::Awake() {
    Engine::Image* image = targetImage.get();
    // Stops at the nearest group, starting with the image's own object. Groups further up are not
    // considered, nor is a later change of parent.
    for (Engine::Transform* t = image ? image->transform() : nullptr; t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<Engine::CanvasGroup>()) {
            m_canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
            return;
        }
}

UI::CursorTarget UICursorHoverable::GetCursorTarget(Engine::GameObject*) {
    Engine::Image* image = targetImage.get();
    if (!image || !image->enabled()) return UI::CursorTarget::Unknown;
    const Engine::CanvasGroup* group = m_canvasGroup.get();
    const float alpha = image->color().a * (group ? group->alpha() : 1.0f);
    // Image alpha 0.8 under a group at 0.5 gives 0.4 and keeps the target; a group at 0 gives 0
    // and so Unknown.
    return alpha != 0 ? CursorTarget : UI::CursorTarget::Unknown;
}

}  // namespace Tarn::UI
