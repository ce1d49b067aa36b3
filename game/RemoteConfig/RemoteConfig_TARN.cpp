/*
 * Decides whether the running app may be played, from the record in CurrentVersion and the app's
 * own version. Environment reads the build kind from the game settings, and GetVerifyResult turns
 * it and the versions into a verdict. The verdict is returned, not stored: ApplyRemoteConfig fills
 * CurrentVersion first and then keeps the result.
 */
#include "game/RemoteConfig/RemoteConfig_TARN.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "game/RemoteConfig/BundleVersion.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::RemoteConfig {

using Common::BuildEnvironment;

void RemoteConfig_TARN::Reflect(Engine::TypeBuilder<RemoteConfig_TARN>& t) {
    t.Field("m_keyNoNetwork", &RemoteConfig_TARN::m_keyNoNetwork);
    t.Field("m_keyReminderUpdate", &RemoteConfig_TARN::m_keyReminderUpdate);
    t.Field("m_keyForcedUpdate", &RemoteConfig_TARN::m_keyForcedUpdate);
}

BuildEnvironment RemoteConfig_TARN::Environment() const {
    auto* game = Settings::SettingManager::I()->Game();
    // Each link is tested before the next is followed, and a gap throws so that no environment is
    // assumed.
    if (!game || !game->Debugger || !game->Debugger->BuildSetting)
        throw Settings::SettingNotFoundException(
            "[Remote Config] The game settings have no build setting: the build environment is unknown.");
    return game->Debugger->BuildSetting->Environment;
}

bool RemoteConfig_TARN::IsVerifyResult() const {
    BuildEnvironment e = Environment();
    return e == BuildEnvironment::Release || e == BuildEnvironment::Test || e == BuildEnvironment::Demo;
}

VerifyResult RemoteConfig_TARN::GetVerifyResult(BuildEnvironment environment) const {
    const PlatformVersion record = CurrentVersion.value_or(PlatformVersion{});
    BundleVersion app(Engine::Application::version());
    BundleVersion current(record.CurrentVersion);
    BundleVersion allowed(record.AllowedVersion);
    Engine::Debug::Log("[Remote Config] " + PlatformKey + "：Current Version = " + record.CurrentVersion +
                       ", Allowed Version = " + record.AllowedVersion);
    switch (environment) {
        case BuildEnvironment::Develop:
            return VerifyResult::EnterGame;
        case BuildEnvironment::Release:
        case BuildEnvironment::Test:
        case BuildEnvironment::Demo:
            // A missing or malformed current version reads as 0.0.0 and lets the player in. This
            // covers the blank record used when CurrentVersion is unset.
            if (current.IsEmpty()) return VerifyResult::EnterGame;
            // Equal versions favour the player in both tests. For app 1.2.0 and current 1.3.0,
            // allowed 1.2.0 gives a reminder, while allowed 1.2.1 forces the update.
            if (current.Compare(app) != CompareResult::Larger) return VerifyResult::EnterGame;
            if (allowed.Compare(app) != CompareResult::Larger) return VerifyResult::ReminderUpdate;
            return VerifyResult::ForcedUpdate;
        // NoText ends here; FetchConfigsCompleted shows no dialog for Unknown.
        default:
            return VerifyResult::Unknown;
    }
}

}  // namespace Tarn::RemoteConfig
