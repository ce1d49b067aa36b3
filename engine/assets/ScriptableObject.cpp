/*
 * Defines the base asset's reflection hook, which adds nothing to the builder.
 */
#include "engine/assets/ScriptableObject.h"

namespace Engine {

void ScriptableObject::Reflect(TypeBuilder<ScriptableObject>&) {}

}  // namespace Engine
