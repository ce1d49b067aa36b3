#pragma once
// Everything a judgement check reads: the camera-mode controller (its physical camera control
// gives exposure and focus), its render camera, the framing results worked out before the graph
// starts, and the debug view that takes the checks' lines (none: they go to the engine log).
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Photography/NPDetectResult.h"

namespace Engine {
class Camera;
}
namespace Tarn::Controllers {
class CameraController;
}

namespace Tarn::PhotographySystem {

class PhotographySnapDebug;

struct PhotographyDetectContext {
    Engine::Ref<Controllers::CameraController> snapCameraController;
    Engine::Ref<Engine::Camera> snapCamera;
    std::vector<NPDetectResult> detectResults;
    std::shared_ptr<PhotographySnapDebug> debugController;
};

}  // namespace Tarn::PhotographySystem
