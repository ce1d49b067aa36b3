/*
 * Defines the asset that owns the achievement rows and registers its type for reflection.
 */
#pragma once
// The branch's achievement table.
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Achievement/AchievementInfo.h"

namespace Mox::Achievement {

class AchievementSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "AchievementSetting"; }

    // AchievementManager keeps pointers to these elements, so the vector must not be resized or
    // replaced after its Init.
    std::vector<AchievementInfo> Infos;

    static void Reflect(Engine::TypeBuilder<AchievementSetting>& t);
};

inline const Engine::AutoRegister<AchievementSetting> kAchievementSettingType;

}  // namespace Mox::Achievement
