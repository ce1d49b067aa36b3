/*
 * Narrows trigger entries down to one wanted object and tells the listeners about each match.
 */
#include "game/Puzzles/ToyBox/TriggerWhenCollided.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles::ToyBox {

namespace {
const Engine::RegisterComponent<TriggerWhenCollided> kTriggerWhenCollidedComponent;
}

void TriggerWhenCollided::OnTriggerEnter2D(Engine::Collider2D* other) {
    Engine::Collider2D* target = Target.get();
    // Game objects are compared, not colliders, so another collider on the target's object counts
    // too.
    if (target && other && other->gameObject() == target->gameObject()) Triggered.Invoke();
}

void TriggerWhenCollided::Reflect(Engine::TypeBuilder<TriggerWhenCollided>& t) {
    t.Field("Target", &TriggerWhenCollided::Target);
}

}  // namespace Tarn::Puzzles::ToyBox
