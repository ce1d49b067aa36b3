#pragma once
// A loose bench helper: each press moves the object by `direction`, `turn` times out and then
// as many back.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::Puzzles::StarBox::Prototype {

class PhysicsStick : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
public:
    Engine::Vector2 direction;
    int turn = 2;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    int steps() const { return m_turn; }

    static void Reflect(Engine::TypeBuilder<PhysicsStick>& t);

private:
    int m_turn = 0;
    int m_sign = 1;
};

}  // namespace Tarn::Puzzles::StarBox::Prototype
