/*
 * Logs that the start-up hook ran and sets no state.
 */
#include "game/Utilities/VixAudios/VibrationManager.h"

#include "engine/core/Debug.h"

namespace Tarn::Utilities {

void VibrationManager::Init() {
    Engine::Debug::Log("[VibrationManager] Init");
}

}  // namespace Tarn::Utilities
