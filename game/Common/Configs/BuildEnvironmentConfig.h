/*
 * Holds a two-level table as an asset: groups keyed by build environment, each with a list of
 * typed on/off switches. These classes only carry the data; BuildSetting searches it, in list
 * order.
 */
#pragma once
// The feature switches of each build environment.
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/Configs/BuildEnvironment.h"
#include "game/Common/Configs/EnvironmentActiveType.h"

namespace Tarn::Common {

class BuildEnvironmentInfo {
public:
    // A fresh entry is an Unknown switch that is off, so adding a row turns no feature on until
    // both fields are set.
    EnvironmentActiveType Type = EnvironmentActiveType::Unknown;
    bool IsActive = false;

    static void Reflect(Engine::TypeBuilder<BuildEnvironmentInfo>& t);
};

class BuildEnvironmentGroup {
public:
    // The member has the same name as its type, so the type must be written with its namespace
    // here.
    Common::BuildEnvironment BuildEnvironment = Common::BuildEnvironment::Develop;
    std::vector<BuildEnvironmentInfo> Infos;

    static void Reflect(Engine::TypeBuilder<BuildEnvironmentGroup>& t);
};

class BuildEnvironmentConfig : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "BuildEnvironmentConfig"; }

    std::vector<BuildEnvironmentGroup> Groups;

    static void Reflect(Engine::TypeBuilder<BuildEnvironmentConfig>& t);
};

inline const Engine::AutoRegister<BuildEnvironmentConfig> kBuildEnvironmentConfigType;

}  // namespace Tarn::Common
