#include "game/GameFlow/Main.h"

#include "engine/core/Debug.h"

namespace Tarn {

void Main::DebugLog_Resource(const std::string& log) {
    Engine::Debug::Log("# 資源管理 => " + log);
}

}  // namespace Tarn
