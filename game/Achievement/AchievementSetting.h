#pragma once
// The branch's achievement table.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Mox::Achievement {

class AchievementSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "AchievementSetting"; }

    static void Reflect(Engine::TypeBuilder<AchievementSetting>& t);
};

inline const Engine::AutoRegister<AchievementSetting> kAchievementSettingType;

}  // namespace Mox::Achievement
