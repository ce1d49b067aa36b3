#include "game/NPs/NPLookAtPos.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<NPLookAtPos> kNPLookAtPosComponent;
}

void NPLookAtPos::Reflect(Engine::TypeBuilder<NPLookAtPos>&) {}

}  // namespace Tarn
