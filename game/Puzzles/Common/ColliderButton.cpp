/*
 * Registers the button and exposes its click event as a field, so listeners can be set up in
 * content.
 */
#include "game/Puzzles/Common/ColliderButton.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<ColliderButton> kColliderButtonComponent;
}

void ColliderButton::Reflect(Engine::TypeBuilder<ColliderButton>& t) {
    t.Field("m_onClick", &ColliderButton::m_onClick);
}

}  // namespace Tarn::Puzzles
