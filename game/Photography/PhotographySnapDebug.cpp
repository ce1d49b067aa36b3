#include "game/Photography/PhotographySnapDebug.h"

#include "engine/core/Debug.h"

namespace Tarn::PhotographySystem {

void PhotographySnapDebug::Log(std::string_view msg) {
    Engine::Debug::Log(msg);
}

}  // namespace Tarn::PhotographySystem
