#pragma once
// A d-pad target with hand-set neighbours (for the manual handler). Its size stays zero: the
// manual handler uses none.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"

namespace Tarn::Inputs {

class TarnDPadManualTargetBase : public Engine::MonoBehaviour, public ITarnSelectable {
public:
    Engine::Ref<TarnDPadManualTargetBase> m_left, m_right, m_up, m_down;
    TarnDPadManualTargetBase* Left() const { return m_left.get(); }
    TarnDPadManualTargetBase* Right() const { return m_right.get(); }
    TarnDPadManualTargetBase* Up() const { return m_up.get(); }
    TarnDPadManualTargetBase* Down() const { return m_down.get(); }
    Engine::Vector2 Size() const override { return {}; }

    static void Reflect(Engine::TypeBuilder<TarnDPadManualTargetBase>& t);
};

}  // namespace Tarn::Inputs
