#pragma once
// The user-interface kind of manual d-pad target: stands for a UI element (a button, a slider)
// and is placed at the pointer handle (the element's transform when unset) on the screen,
// through the canvas above the element, looked up at every call.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadManualTargetBase.h"

namespace Tarn::UI {

class TarnDPadManualUITarget : public Inputs::TarnDPadManualTargetBase {
public:
    // Unset: this target's own object stands for the element.
    Engine::Ref<Engine::MonoBehaviour> m_UI;
    mutable Engine::Ref<Engine::Transform> m_pointerHandle;

    Engine::MonoBehaviour* UI() const { return m_UI.get(); }
    Engine::Vector2 GetScreenPosition() const override;
    Inputs::SelectableType SelectableType() const override { return Inputs::SelectableType::UI; }

    static void Reflect(Engine::TypeBuilder<TarnDPadManualUITarget>& t);

private:
    Engine::Transform* ElementTransform() const;
    mutable bool m_handleDefaulted = false;
};

}  // namespace Tarn::UI
