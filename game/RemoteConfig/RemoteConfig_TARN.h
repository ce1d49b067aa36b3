#pragma once
// The remote version check: compares the app's version with the version record of this build
// environment and says whether the player may enter, is reminded to update, or must update.
// This is the offline part (the record, the verdict); the fetch from the remote-configuration
// service fills CurrentVersion and asks GetVerifyResult.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Configs/BuildEnvironment.h"
#include "game/RemoteConfig/PlatformVersion.h"
#include "game/RemoteConfig/VerifyResult.h"

namespace Tarn::RemoteConfig {

class RemoteConfig_TARN : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "RemoteConfig_TARN"; }
    static void Reflect(Engine::TypeBuilder<RemoteConfig_TARN>& t);

    // Text keys of the three dialogs.
    std::string m_keyNoNetwork = "Text/UI/Dialogue/ConnectionCheck";
    std::string m_keyReminderUpdate = "Text/UI/Dialogue/ReminderUpdate";
    std::string m_keyForcedUpdate = "Text/UI/Dialogue/ForceUpdate";

    // Results of the last check.
    std::string PlatformKey;
    std::optional<PlatformVersion> CurrentVersion;
    RemoteConfig::VerifyResult VerifyResult = RemoteConfig::VerifyResult::Unknown;

    // The build's environment, from the debugger settings' build setting; throws
    // SettingNotFoundException when the game settings have none.
    Common::BuildEnvironment Environment() const;
    // Release, Test and Demo builds are checked.
    bool IsVerifyResult() const;

    // The verdict for the record in CurrentVersion (an empty record when there is none) and the
    // app's version.
    RemoteConfig::VerifyResult GetVerifyResult() const { return GetVerifyResult(Environment()); }
    RemoteConfig::VerifyResult GetVerifyResult(Common::BuildEnvironment environment) const;
};

}  // namespace Tarn::RemoteConfig
