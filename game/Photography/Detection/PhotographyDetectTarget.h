#pragma once
// The detection target placed on an interactive point's object (or below it).
#include "game/Photography/Detection/PhotographyDetectTargetBase.h"

namespace Tarn::PhotographySystem::Detection {

class PhotographyDetectTarget : public PhotographyDetectTargetBase {
public:
    static void Reflect(Engine::TypeBuilder<PhotographyDetectTarget>& t);
};

}  // namespace Tarn::PhotographySystem::Detection
