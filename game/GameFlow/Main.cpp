#include "game/GameFlow/Main.h"

#include "engine/core/Debug.h"

namespace Tarn {

void Main::DebugLog_Resource(const std::string& log) {
    Engine::Debug::Log("# 資源管理 => " + log);
}

void Main::Awake() {
    MonoSingleton<Main>::Awake();
    if (IsDuplicate()) return;
    if (!m_controller) m_controller = std::make_unique<GameFlowController>();
}

}  // namespace Tarn
