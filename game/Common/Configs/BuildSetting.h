#pragma once
// What this build is: its environment, build number and identity, the feature switches of each
// environment, and the version text shown on the home screen and stored with photos.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/Configs/BuildEnvironment.h"
#include "game/Common/Configs/BuildEnvironmentConfig.h"
#include "game/Common/Configs/EnvironmentActiveType.h"

namespace Tarn::Common {

class BuildSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "BuildSetting"; }

    std::shared_ptr<BuildEnvironmentConfig> Config;
    BuildEnvironment Environment = BuildEnvironment::Develop;
    std::string Identity;
    int32_t VersionCode = 1;

    // "v<app version>_<code, two digits at least>[_<environment>][_<identity>]"; the environment
    // is left out for Release, and NoText builds show no version at all.
    std::string GetVersionText() const;
    // The first switch of that type among the environment's groups, in order; false when none.
    bool GetConfig(BuildEnvironment environment, EnvironmentActiveType type) const;
    bool GetCurrentConfig(EnvironmentActiveType type) const { return GetConfig(Environment, type); }
    // Authoring: changes that same first switch; nothing when there is none.
    void SetConfig(BuildEnvironment environment, EnvironmentActiveType type, bool isActive);

    static void Reflect(Engine::TypeBuilder<BuildSetting>& t);

private:
    BuildEnvironmentInfo* FindConfig(BuildEnvironment environment, EnvironmentActiveType type) const;
};

inline const Engine::AutoRegister<BuildSetting> kBuildSettingType;

}  // namespace Tarn::Common
