#include "game/UI/Gamepad/UIGamepadButton.h"

#include "engine/reflection/Registration.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Gamepad/TarnDPadManualUITarget.h"

namespace Tarn::UI {

namespace {
Engine::Vector2 Flat(const Engine::Transform* t) {
    auto p = t->position();
    return {p.x, p.y};
}
}  // namespace

Engine::Vector2 UIGamepadButton::GetScreenPosition() const {
    if (auto* handle = pointerHandle.get()) return Flat(handle);
    if (auto* b = button.get()) return Flat(b->transform());
    return Flat(transform());
}

Engine::Vector2 TarnDPadManualUITarget::GetScreenPosition() const {
    if (auto* handle = m_pointerHandle.get()) return Flat(handle);
    if (auto* ui = m_UI.get()) return Flat(ui->transform());
    return Flat(transform());
}

void UIGamepadButton::Reflect(Engine::TypeBuilder<UIGamepadButton>& t) {
    t.Field("button", &UIGamepadButton::button);
    t.Field("pointerHandle", &UIGamepadButton::pointerHandle);
    t.Field("canvas", &UIGamepadButton::canvas);
}

void TarnDPadManualUITarget::Reflect(Engine::TypeBuilder<TarnDPadManualUITarget>& t) {
    t.Base<Inputs::TarnDPadManualTargetBase>();
    t.Field("m_UI", &TarnDPadManualUITarget::m_UI);
    t.Field("m_pointerHandle", &TarnDPadManualUITarget::m_pointerHandle);
}

namespace {
const Engine::RegisterComponent<UIGamepadButton> kUIGamepadButtonComponent;
const Engine::RegisterComponent<TarnDPadManualUITarget> kTarnDPadManualUITargetComponent;
}  // namespace

}  // namespace Tarn::UI
