/*
 * Registers the concrete target type with its base, which supplies the points and the tests.
 */
#include "game/Photography/Detection/PhotographyDetectTarget.h"

namespace Tarn::PhotographySystem::Detection {

void PhotographyDetectTarget::Reflect(Engine::TypeBuilder<PhotographyDetectTarget>& t) {
    t.Base<PhotographyDetectTargetBase>();
}

}  // namespace Tarn::PhotographySystem::Detection
