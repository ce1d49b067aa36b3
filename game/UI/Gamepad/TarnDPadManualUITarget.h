#pragma once
// The user-interface kind of manual d-pad target: the pointer handle's (else the element's)
// position on the screen.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadManualTargetBase.h"

namespace Tarn::UI {

class TarnDPadManualUITarget : public Inputs::TarnDPadManualTargetBase {
public:
    Engine::Ref<Engine::GameObject> m_UI;
    Engine::Ref<Engine::Transform> m_pointerHandle;

    Engine::Vector2 GetScreenPosition() const override;
    Inputs::SelectableType SelectableType() const override { return Inputs::SelectableType::UI; }

    static void Reflect(Engine::TypeBuilder<TarnDPadManualUITarget>& t);
};

}  // namespace Tarn::UI
