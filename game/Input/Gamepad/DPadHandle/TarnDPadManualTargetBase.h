#pragma once
// A d-pad target with hand-set neighbours (for the manual handler). The manual handler moves by
// the neighbours alone; the size is the target's own, set with it, for whoever else reads it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"

namespace Tarn::Inputs {

class TarnDPadManualTargetBase : public Engine::MonoBehaviour, public ITarnSelectable {
public:
    Engine::Ref<TarnDPadManualTargetBase> m_left, m_right, m_up, m_down;
    Engine::Vector2 m_size;  // screen pixels
    TarnDPadManualTargetBase* Left() const { return m_left.get(); }
    TarnDPadManualTargetBase* Right() const { return m_right.get(); }
    TarnDPadManualTargetBase* Up() const { return m_up.get(); }
    TarnDPadManualTargetBase* Down() const { return m_down.get(); }
    Engine::Vector2 Size() const override { return m_size; }
    void SetSize(Engine::Vector2 size) { m_size = size; }

    static void Reflect(Engine::TypeBuilder<TarnDPadManualTargetBase>& t);
};

}  // namespace Tarn::Inputs
