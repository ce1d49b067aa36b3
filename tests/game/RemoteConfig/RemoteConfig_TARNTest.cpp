/*
 * Checks how a version record becomes a verdict on whether the game may start. The app version
 * comes from Engine::Application and the record from the component's CurrentVersion, while the
 * build environment is passed to GetVerifyResult or, when no argument is given, looked up in the
 * settings. A table of cases runs through one component; separate tests cover the log line, an
 * absent record and settings that cannot be found.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/RemoteConfig/RemoteConfig_TARN.h"
#include "game/Settings/SettingNotFoundException.h"

using Tarn::Common::BuildEnvironment;
using Tarn::RemoteConfig::PlatformVersion;
using Tarn::RemoteConfig::RemoteConfig_TARN;
using Tarn::RemoteConfig::VerifyResult;

namespace {
RemoteConfig_TARN* Make() {
    return Engine::GameObject::Create("Main")->AddComponent<RemoteConfig_TARN>();
}
}  // namespace

TEST(RemoteConfig_TARNTest, VerdictByVersionsAndEnvironment) {
    struct Case {
        BuildEnvironment environment;
        const char* app;
        const char* current;
        const char* allowed;
        VerifyResult expected;
    };
    // App 1.1.9 is below current 1.2.0 in several rows, and there the allowed version decides:
    // 1.1.0 gives a reminder, 1.2.0 forces the update. Develop enters the game with the very
    // versions that force an update in Test.
    const Case cases[] = {
        {BuildEnvironment::Release, "1.2.0", "1.2.0", "1.0.0", VerifyResult::EnterGame},
        {BuildEnvironment::Release, "1.1.9", "1.2.0", "1.1.0", VerifyResult::ReminderUpdate},
        {BuildEnvironment::Release, "1.1.9", "1.2.0", "1.2.0", VerifyResult::ForcedUpdate},
        {BuildEnvironment::Release, "1.1.9", "1.2.0", "", VerifyResult::ReminderUpdate},
        {BuildEnvironment::Release, "2.0.0", "1.9.9", "1.9.9", VerifyResult::EnterGame},
        // An absent or malformed current version reads as 0.0.0 and lets the game start.
        {BuildEnvironment::Release, "1.0.0", "", "9.9.9", VerifyResult::EnterGame},
        {BuildEnvironment::Release, "1.0.0", "2.0", "9.9.9", VerifyResult::EnterGame},
        // A malformed app version is 0.0.0, older than any record.
        {BuildEnvironment::Release, "dev", "1.0.0", "0.9.0", VerifyResult::ForcedUpdate},
        {BuildEnvironment::Test, "1.1.9", "1.2.0", "1.2.0", VerifyResult::ForcedUpdate},
        {BuildEnvironment::Demo, "1.1.9", "1.2.0", "1.1.0", VerifyResult::ReminderUpdate},
        {BuildEnvironment::Develop, "1.1.9", "1.2.0", "1.2.0", VerifyResult::EnterGame},
        {BuildEnvironment::NoText, "1.1.9", "1.2.0", "1.2.0", VerifyResult::Unknown},
    };
    RemoteConfig_TARN* remote = Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " current " + c.current + " allowed " + c.allowed);
        Engine::Application::SetVersion(c.app);
        // App version and record are both replaced in each round, so no version carries over in
        // the shared component.
        remote->CurrentVersion = PlatformVersion{c.current, c.allowed, ""};
        EXPECT_EQ(remote->GetVerifyResult(c.environment), c.expected);
    }
}

TEST(RemoteConfig_TARNTest, VerdictLogsTheRecordAndTreatsNoRecordAsEmpty) {
    RemoteConfig_TARN* remote = Make();
    EXPECT_EQ(remote->VerifyResult, VerifyResult::Unknown);
    EXPECT_EQ(remote->m_keyForcedUpdate, "Text/UI/Dialogue/ForceUpdate");
    remote->PlatformKey = "Version_Release_Android";
    remote->CurrentVersion = PlatformVersion{"1.2.0", "1.1.0", "https://store.invalid/app"};
    Engine::LogCapture log;
    Engine::Application::SetVersion("1.2.0");
    remote->GetVerifyResult(BuildEnvironment::Release);
    // The whole list is compared, so the call must log exactly one line. The colon after the key
    // is the full-width character, and the record's third field is not in the text.
    EXPECT_EQ(
        log.Messages(),
        std::vector<std::string>{
            "[Remote Config] Version_Release_Android：Current Version = 1.2.0, Allowed Version = 1.1.0"});

    remote->CurrentVersion.reset();
    EXPECT_EQ(remote->GetVerifyResult(BuildEnvironment::Release), VerifyResult::EnterGame);
}

TEST(RemoteConfig_TARNTest, EnvironmentComesFromTheBuildSetting) {
    // No content mounted: the game settings are missing, so the environment cannot be known.
    Engine::LogCapture log;
    RemoteConfig_TARN* remote = Make();
    // The overload without an argument needs the environment first, so the same exception reaches
    // its caller instead of turning into a verdict.
    EXPECT_THROW(remote->Environment(), Tarn::Settings::SettingNotFoundException);
    EXPECT_THROW(remote->GetVerifyResult(), Tarn::Settings::SettingNotFoundException);
}
