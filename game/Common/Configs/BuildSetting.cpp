/*
 * Builds the version text from the build's own fields and answers which features are on in an
 * environment. GetConfig and SetConfig both go through FindConfig, so a read and a write reach the
 * same switch.
 */
#include "game/Common/Configs/BuildSetting.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Common {

std::string BuildSetting::GetVersionText() const {
    if (Environment == BuildEnvironment::NoText) return {};
    // D2 pads the code to two digits and cuts nothing off: 7 gives 07, 123 stays 123. With app
    // version 1.2.0, code 7, Test and identity qa the result is v1.2.0_07_Test_qa.
    std::string text = Engine::Format("v{0}_{1:D2}", Engine::Application::version(), VersionCode);
    if (Environment != BuildEnvironment::Release) text += Engine::Format("_{0}", Environment);
    if (!Identity.empty()) text += "_" + Identity;
    return text;
}

// Const, yet it hands out a writable info: the constness stops at the Config pointer. The result
// points into the Infos vector, so it must not be kept across a change of that list.
BuildEnvironmentInfo* BuildSetting::FindConfig(BuildEnvironment environment,
                                               EnvironmentActiveType type) const {
    if (!Config) return nullptr;
    for (auto& group : Config->Groups) {
        // A matching group without the wanted type does not end the search; a later group of the
        // same environment may still have it.
        if (group.BuildEnvironment != environment) continue;
        for (auto& info : group.Infos)
            if (info.Type == type) return &info;
    }
    return nullptr;
}

bool BuildSetting::GetConfig(BuildEnvironment environment, EnvironmentActiveType type) const {
    const BuildEnvironmentInfo* info = FindConfig(environment, type);
    // A missing config, group or switch reads as off.
    return info && info->IsActive;
}

void BuildSetting::SetConfig(BuildEnvironment environment, EnvironmentActiveType type, bool isActive) {
    if (BuildEnvironmentInfo* info = FindConfig(environment, type)) info->IsActive = isActive;
}

}  // namespace Tarn::Common

// Registrations declared beside their types, compiled here once.
template struct Engine::AutoRegister<Tarn::Common::BuildSetting>;

namespace Tarn::Common {

void BuildSetting::Reflect(Engine::TypeBuilder<BuildSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Config", &BuildSetting::Config);
    t.Field("Environment", &BuildSetting::Environment);
    t.Field("Identity", &BuildSetting::Identity);
    t.Field("VersionCode", &BuildSetting::VersionCode);
}

}  // namespace Tarn::Common
