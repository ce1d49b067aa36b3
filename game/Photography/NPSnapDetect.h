#pragma once
// Which interactive points a snapshot frames. For each handler, in order: its detection targets
// (on its object and below, active ones only, in hierarchy order) are checked for framed penalty
// points first (one framed penalty point discards the point), then for framed detect points
// (the first target with all its detect points framed captures it).
#include <vector>

#include "engine/math/Rect.h"
#include "game/Photography/NPDetectResult.h"

namespace Engine {
class Camera;
}
namespace Tarn {
class NPHandlerBase;
}

namespace Tarn::PhotographySystem {

class PhotographySnapDebug;

class NPSnapDetect {
public:
    // Lines go to the debug view when one is given, else to the engine log.
    std::vector<NPDetectResult> GetNPDetectResult(const Engine::Camera& camera,
                                                  const Engine::Rect& detectRect,
                                                  const std::vector<NPHandlerBase*>& handlers,
                                                  PhotographySnapDebug* debug) const;
};

}  // namespace Tarn::PhotographySystem
