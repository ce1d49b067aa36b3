/*
 * Turns trigger exits into a single question, whether anything still overlaps the own collider.
 */
#include "game/Puzzles/ToyBox/TriggerWhenNoBoxCollided.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles::ToyBox {

namespace {
const Engine::RegisterComponent<TriggerWhenNoBoxCollided> kTriggerWhenNoBoxCollidedComponent;
}

void TriggerWhenNoBoxCollided::OnTriggerExit2D(Engine::Collider2D*) {
    // Exits that arrive while the component is inactive or disabled are dropped, not reported
    // later.
    if (!isActiveAndEnabled()) return;
    auto* own = GetComponent<Engine::Collider2D>();
    if (!own || own->OverlapCollider().empty()) Triggered.Invoke();
}

void TriggerWhenNoBoxCollided::Reflect(Engine::TypeBuilder<TriggerWhenNoBoxCollided>&) {}

}  // namespace Tarn::Puzzles::ToyBox
