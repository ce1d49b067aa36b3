/*
 * Registers the composite as a component type and reflects it with the fields ReflectCollider
 * lists.
 */
#include "engine/physics2d/CompositeCollider2D.h"

#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
const RegisterComponent<CompositeCollider2D> kCompositeCollider2DComponent;
}

void CompositeCollider2D::Reflect(TypeBuilder<CompositeCollider2D>& t) {
    ReflectCollider(t);
}

}  // namespace Engine
