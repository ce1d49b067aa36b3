#include "game/Photography/PhotographySnapController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"

namespace Tarn::PhotographySystem {

namespace {
bool& Snapping() {
    static bool snapping = false;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { snapping = false; });
    return snapping;
}
}  // namespace

bool PhotographySnapController::IsSnapping() {
    return Snapping();
}

void PhotographySnapController::SetSnapping(bool snapping) {
    Snapping() = snapping;
}

void PhotographySnapController::Reflect(Engine::TypeBuilder<PhotographySnapController>&) {}

namespace {
const Engine::RegisterComponent<PhotographySnapController> kPhotographySnapControllerComponent;
}  // namespace

}  // namespace Tarn::PhotographySystem
