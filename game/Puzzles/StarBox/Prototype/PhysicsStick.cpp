/*
 * Steps an object to and fro on pointer presses by counting steps and flipping a sign.
 */
#include "game/Puzzles/StarBox/Prototype/PhysicsStick.h"

#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles::StarBox::Prototype {

namespace {
const Engine::RegisterComponent<PhysicsStick> kPhysicsStickComponent;
}

void PhysicsStick::OnPointerDown(Engine::PointerEventData&) {
    const float sign = m_sign >= 0 ? 1.0f : -1.0f;
    transform()->SetLocalPosition(transform()->localPosition() +
                                  Engine::Vector3{direction.x * sign, direction.y * sign, 0});
    // With turn = 2, presses one and two add direction and presses three and four take it away
    // again; a turn of 1 or less flips on every press.
    if (++m_turn >= turn) {
        m_turn = 0;
        m_sign = -m_sign;
    }
}

void PhysicsStick::Reflect(Engine::TypeBuilder<PhysicsStick>& t) {
    t.Field("direction", &PhysicsStick::direction);
    t.Field("turn", &PhysicsStick::turn);
}

}  // namespace Tarn::Puzzles::StarBox::Prototype
