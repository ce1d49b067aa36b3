#pragma once
// The remote version check: compares the app's version with the version record of this build
// environment and says whether the player may enter, is reminded to update, or must update.
// Each load of the out-game root starts a check (Connection) against the remote-configuration
// service; its completion handler reads this environment's record and shows the verdict's dialog.
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Configs/BuildEnvironment.h"
#include "game/RemoteConfig/PlatformVersion.h"
#include "game/RemoteConfig/VerifyResult.h"

namespace Engine {
class RemoteConfigService;
struct ConfigResponse;
}  // namespace Engine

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

    // Starts the check; the caller does not wait. A call while a check runs does nothing.
    void Connection();
    bool IsChecking() const { return m_checking; }
    // The fetch's completion handler (registered once on the service).
    void ApplyRemoteConfig(const Engine::ConfigResponse& response);
    // Reads this environment's record from the fetched values into CurrentVersion; false when
    // the value is empty. A malformed or oversized value reads as an empty record.
    bool TryAndGetVersions(const Engine::RemoteConfigService& config);
    void FetchConfigsCompleted();
    // Opens the record's store page, an https link only.
    void OpenAppStore();

    // Longest record text that is read; a real record is a few hundred bytes.
    static constexpr size_t kMaxRecordBytes = 16 * 1024;

private:
    Engine::Task<void> ConnectionAsync();
    bool m_checking = false;
    const Engine::RemoteConfigService* m_handlerOn = nullptr;  // compared only, never followed
};

}  // namespace Tarn::RemoteConfig
