/*
 * Describes the three nested levels of the feature switches to the reflection system: the config
 * asset holds groups, a group holds infos, and an info is one switch.
 */
#include "game/Common/Configs/BuildEnvironmentConfig.h"

namespace Tarn::Common {

void BuildEnvironmentInfo::Reflect(Engine::TypeBuilder<BuildEnvironmentInfo>& t) {
    t.Field("Type", &BuildEnvironmentInfo::Type);
    t.Field("IsActive", &BuildEnvironmentInfo::IsActive);
}

void BuildEnvironmentGroup::Reflect(Engine::TypeBuilder<BuildEnvironmentGroup>& t) {
    t.Field("BuildEnvironment", &BuildEnvironmentGroup::BuildEnvironment);
    t.Field("Infos", &BuildEnvironmentGroup::Infos);
}

void BuildEnvironmentConfig::Reflect(Engine::TypeBuilder<BuildEnvironmentConfig>& t) {
    // The base is declared as well, so that what ScriptableObject describes belongs to this type
    // too.
    t.Base<Engine::ScriptableObject>();
    t.Field("Groups", &BuildEnvironmentConfig::Groups);
}

}  // namespace Tarn::Common
