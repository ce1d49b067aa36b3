/*
 * Gives a d-pad target its screen position from a pointer handle and the canvas found above the
 * element. When m_UI is unset, the target's own object supplies both the default handle and the
 * starting point of the canvas search.
 */
#include "game/UI/Gamepad/TarnDPadManualUITarget.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Widgets/UIElementHelper.h"

namespace Tarn::UI {

Engine::Transform* TarnDPadManualUITarget::ElementTransform() const {
    if (Engine::MonoBehaviour* ui = m_UI.get()) return ui->transform();
    return transform();
}

Engine::Vector2 TarnDPadManualUITarget::GetScreenPosition() const {
    // The default is tried at the first call only, whether or not a handle was set by then. The
    // flag and the handle are mutable because this happens inside a const query.
    if (!m_handleDefaulted) {
        m_handleDefaulted = true;
        if (!m_pointerHandle) m_pointerHandle = Engine::Ref<Engine::Transform>(ElementTransform());
    }
    const Engine::MonoBehaviour* element = m_UI ? m_UI.get() : this;
    Engine::Canvas* canvas = element->GetComponentInParent<Engine::Canvas>();
    return UIElementHelper::GetScreenPosition(m_pointerHandle.get(), canvas);
}

void TarnDPadManualUITarget::Reflect(Engine::TypeBuilder<TarnDPadManualUITarget>& t) {
    t.Base<Inputs::TarnDPadManualTargetBase>();
    t.Field("m_UI", &TarnDPadManualUITarget::m_UI);
    t.Field("m_pointerHandle", &TarnDPadManualUITarget::m_pointerHandle);
}

namespace {
const Engine::RegisterComponent<TarnDPadManualUITarget> kTarnDPadManualUITargetComponent;
}  // namespace

}  // namespace Tarn::UI
