#include "game/Photography/PhotographySnapController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"
#include "game/UI/Photography/PhotographySnapButton.h"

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

void PhotographySnapController::Reflect(Engine::TypeBuilder<PhotographySnapController>& t) {
    t.Field("m_snapButton", &PhotographySnapController::m_snapButton);
}

namespace {
const Engine::RegisterComponent<PhotographySnapController> kPhotographySnapControllerComponent;
}  // namespace

}  // namespace Tarn::PhotographySystem
