#include "game/UI/Photography/PhotographySnapButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI::Photography {

void PhotographySnapButton::Reflect(Engine::TypeBuilder<PhotographySnapButton>&) {}

namespace {
const Engine::RegisterComponent<PhotographySnapButton> kPhotographySnapButtonComponent;
}  // namespace

}  // namespace Tarn::UI::Photography
