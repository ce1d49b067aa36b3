#pragma once
// The effect settings of one optical camera. The effect controllers keep references to these
// very records, so a change of their values reaches them without re-wiring.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Photography/ExposureParam.h"
#include "game/Photography/PhysicalCamera/DoFParam.h"

namespace Engine {
class Volume;
}

namespace Tarn::PhotographySystem::PhysicalCamera {

class CameraEffectContext {
public:
    // The post-processing volume whose profile holds the camera's effects.
    Engine::Ref<Engine::Volume> ppVolume;
    DoFParam dofParam;
    ExposureParam exposureParam;

    static void Reflect(Engine::TypeBuilder<CameraEffectContext>& t);
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
