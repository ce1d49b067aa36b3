#pragma once
// One achievement of the table. IsCompleted is run-time state only: false after loading.
#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"

namespace Mox::Achievement {

struct AchievementInfo {
    std::string Key;
    // Completed by itself once every dependency is complete.
    bool AutoUnlock = false;
    std::vector<std::string> Dependencies;
    bool IsCompleted = false;

    static void Reflect(Engine::TypeBuilder<AchievementInfo>& t);
};

}  // namespace Mox::Achievement
