// The version check against the remote-configuration service: verdicts and dialogs by build
// environment, reachability and where the fetched values came from.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/remote/LocalRemoteConfig.h"
#include "game/Languages/LanguageManager.h"
#include "game/RemoteConfig/RemoteConfig_TARN.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"

using Engine::ConfigOrigin;
using Engine::NetworkReachability;
using Tarn::Common::BuildEnvironment;
using Tarn::RemoteConfig::RemoteConfig_TARN;
using Tarn::RemoteConfig::VerifyResult;

namespace {

// Reads the whole record file at run time. A file that cannot be opened yields an empty text here,
// not an error, so the failure would show up later in the tests.
std::string TestRecord() {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/tests/data/remote-version-record.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RemoteCheckTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        // A failed ASSERT ends the set-up and skips the test body, so no test goes on without
        // content or a dialog.
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ui = Tarn::UI::UIManager::I();
        ui->LoadCommon([] {});
        ASSERT_NE(dialog(), nullptr);
        service = std::make_shared<Engine::LocalRemoteConfig>(TestRecord());
        // Made current before the component exists, so the component finds this service whenever
        // it looks it up.
        Engine::RemoteConfigService::SetCurrent(service);
        remote = Engine::GameObject::Create("Main")->AddComponent<RemoteConfig_TARN>();
        // Lies between the release record's allowed 1.1.0 and current 1.2.0, which is the range
        // that brings a reminder and not a forced update.
        Engine::Application::SetVersion("1.1.9");
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }

    // Sets what the check reads from outside, so it has to run before Connection().
    static void Use(BuildEnvironment environment, NetworkReachability reachability) {
        Tarn::Settings::SettingManager::I()->Game()->Debugger->BuildSetting->Environment = environment;
        Engine::Application::SetInternetReachability(reachability);
    }
    Tarn::UI::DialogUI* dialog() const { return ui->Dialog(); }
    bool dialogShown() const { return dialog()->isActiveAndEnabled(); }
    // Expected texts go through the same message lookup, so the assertions name keys and do not
    // depend on the wording.
    static std::string Text(const std::string& key) {
        return Tarn::Languages::LanguageManager::I()->GetMessage(key);
    }

    Tarn::UI::UIManager* ui = nullptr;
    std::shared_ptr<Engine::LocalRemoteConfig> service;
    RemoteConfig_TARN* remote = nullptr;
    // As a member it captures from before SetUp() on, so tests that need only their own messages
    // clear it first.
    Engine::LogCapture log;
};

constexpr auto kOff = NetworkReachability::NotReachable;
constexpr auto kOn = NetworkReachability::ReachableViaLocalAreaNetwork;

}  // namespace

TEST_F(RemoteCheckTest, VerdictAndDialogByEnvironmentReachabilityAndOrigin) {
    struct Case {
        BuildEnvironment environment;
        NetworkReachability reachability;
        std::optional<ConfigOrigin> origin;  // none: what the service gives
        // Fetches expected from this case alone, not the service's running total.
        int fetches;
        VerifyResult verdict;
        const char* dialogKey;  // null: no dialog
        bool cancel, mask;
        const char* logLine;
    };
    // Offline, Develop and Release let the player in while Test stops at the network dialog.
    // Online, Develop and NoText never fetch. Release is also run with default and cached origins:
    // values not fetched in this session must give no verdict, even though the fetch itself took
    // place.
    const Case cases[] = {
        {BuildEnvironment::Develop, kOn, {}, 0, VerifyResult::Unknown, nullptr, false, false, nullptr},
        {BuildEnvironment::NoText, kOn, {}, 0, VerifyResult::Unknown, nullptr, false, false, nullptr},
        {BuildEnvironment::Develop,
         kOff,
         {},
         0,
         VerifyResult::EnterGame,
         nullptr,
         false,
         false,
         "[Remote Config] 驗證結果：EnterGame"},
        {BuildEnvironment::Release,
         kOff,
         {},
         0,
         VerifyResult::EnterGame,
         nullptr,
         false,
         false,
         "[Remote Config] 驗證結果：EnterGame"},
        {BuildEnvironment::Test,
         kOff,
         {},
         0,
         VerifyResult::NoNetwork,
         "Text/UI/Dialogue/ConnectionCheck",
         false,
         false,
         "[Remote Config] 驗證結果：NoNetwork"},
        {BuildEnvironment::Release,
         kOn,
         {},
         1,
         VerifyResult::ReminderUpdate,
         "Text/UI/Dialogue/ReminderUpdate",
         true,
         false,
         "[Remote Config] Version_Release_Android：Current Version = 1.2.0, Allowed Version = 1.1.0"},
        {BuildEnvironment::Test,
         kOn,
         {},
         1,
         VerifyResult::ForcedUpdate,
         "Text/UI/Dialogue/ForceUpdate",
         false,
         true,
         "[Remote Config] 驗證結果：ForcedUpdate"},
        {BuildEnvironment::Demo,
         kOn,
         {},
         1,
         VerifyResult::EnterGame,
         nullptr,
         false,
         false,
         "[Remote Config] 驗證結果：EnterGame"},
        {BuildEnvironment::Release, kOn, ConfigOrigin::Default, 1, VerifyResult::Unknown, nullptr, false,
         false, "[Remote Config] No settings loaded this session; using default values."},
        {BuildEnvironment::Release, kOn, ConfigOrigin::Cached, 1, VerifyResult::Unknown, nullptr, false,
         false,
         "[Remote Config] No settings loaded this session; using cached values from a previous session."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.environment) + (c.reachability == kOff ? " offline" : " online"));
        Use(c.environment, c.reachability);
        // Assigned in each case, so an empty value also clears the origin forced by the one
        // before.
        service->forcedOrigin = c.origin;
        // A case that expects Unknown would otherwise see the verdict left by the previous one.
        remote->VerifyResult = VerifyResult::Unknown;
        dialog()->Hidden();
        world().RunFor(Tarn::UI::DialogUI::kFadeTime);  // the last case's dialog fades out
        // The service's count keeps growing over the cases, so only the difference is compared.
        int before = service->fetchCount();
        log.Clear();

        remote->Connection();
        // The service finishes at once here, so the whole check is over when Connection() returns
        // and no frames need to run.
        EXPECT_FALSE(remote->IsChecking());
        EXPECT_EQ(service->fetchCount() - before, c.fetches);
        EXPECT_EQ(remote->VerifyResult, c.verdict);
        EXPECT_EQ(dialogShown(), c.dialogKey != nullptr);
        if (c.dialogKey) {
            EXPECT_EQ(dialog()->message(), Text(c.dialogKey));
            EXPECT_EQ(dialog()->cancelShown(), c.cancel);
            EXPECT_EQ(dialog()->maskShown(), c.mask);
        }
        if (c.logLine) {
            EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
        }
        // Being offline or having stale values is a normal outcome and must not be logged as an
        // error.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
}

TEST_F(RemoteCheckTest, TheNoNetworkDialogRetriesAndTheForcedUpdateOpensTheStoreOnce) {
    Use(BuildEnvironment::Test, kOff);
    // Offline, so this makes no fetch; the count of 1 after the retry belongs to the retry alone.
    remote->Connection();
    ASSERT_EQ(remote->VerifyResult, VerifyResult::NoNetwork);
    Engine::Application::SetInternetReachability(kOn);
    dialog()->PressConfirm();  // the retry runs the whole check
    EXPECT_EQ(service->fetchCount(), 1);
    ASSERT_EQ(remote->VerifyResult, VerifyResult::ForcedUpdate);

    // Pressed twice on purpose: the list of opened addresses must hold one entry, and the button
    // ends up disabled while the dialog stays.
    dialog()->PressConfirm();
    dialog()->PressConfirm();
    EXPECT_EQ(Engine::Application::openedUrls(),
              (std::vector<std::string>{"https://store.example.com/tarn"}));
    EXPECT_TRUE(log.Contains("Open URL: https://store.example.com/tarn"));
    EXPECT_TRUE(dialogShown());  // a forced update never lets the player past
    EXPECT_FALSE(dialog()->confirmInteractable());
}

TEST_F(RemoteCheckTest, ReturnsHomeKeepOneHandler) {
    Use(BuildEnvironment::Release, kOn);
    ui->SetRemoteConfig(remote);
    // Each load of the out-of-game UI runs one check. If each also added a handler without
    // removing the last, the verdicts would number 1 + 2 + 3 = 6, not 3.
    for (int i = 0; i < 3; ++i) {
        ui->LoadOutgame([] {});
        ui->UnloadAsset(Tarn::UI::UIType::Outgame);
    }
    EXPECT_EQ(service->fetchCount(), 3);
    EXPECT_EQ(service->FetchCompleted.Count(), 1u);
    size_t verdicts = 0;
    for (const std::string& m : log.Messages())
        if (m == "[Remote Config] 驗證結果：ReminderUpdate") ++verdicts;
    EXPECT_EQ(verdicts, 3u);
}

TEST_F(RemoteCheckTest, AConnectionWhileACheckRunsDoesNothing) {
    Use(BuildEnvironment::Release, kOn);
    // Stretches initialisation over three frames, which leaves a running check for the next two
    // calls to meet.
    service->initializeFrames = 3;
    remote->Connection();
    EXPECT_TRUE(remote->IsChecking());
    remote->Connection();
    remote->Connection();
    // Five frames outlast the three of initialisation, so the check has ended when the counts are
    // read.
    world().RunFrames(5);
    EXPECT_FALSE(remote->IsChecking());
    EXPECT_EQ(service->initializeCount(), 1);
    EXPECT_EQ(service->fetchCount(), 1);
    EXPECT_EQ(remote->VerifyResult, VerifyResult::ReminderUpdate);
    remote->Connection();  // the next return home checks again
    world().RunFrames(5);
    EXPECT_EQ(service->fetchCount(), 2);
}

TEST_F(RemoteCheckTest, RecordsThatDoNotReadGiveAnEmptyRecordOrNone) {
    Use(BuildEnvironment::Release, kOn);
    struct Case {
        // The record is itself JSON text stored as a string value, so a broken one still sits in a
        // valid document.
        std::string value;
        bool read;
        VerifyResult verdict;
    } cases[] = {
        {R"({"CurrentVersion": "9.0.0", "AllowedVersion": "9.0.0"})", true, VerifyResult::ForcedUpdate},
        {"{not json", true, VerifyResult::EnterGame},
        {R"({"CurrentVersion": 9})", true, VerifyResult::EnterGame},
        {R"({"CurrentVersion": "9.0.0", "Pad": ")" + std::string(RemoteConfig_TARN::kMaxRecordBytes, 'x') +
             "\"}",
         true, VerifyResult::EnterGame},
        {"", false, VerifyResult::Unknown},
    };
    // The first record shows that 9.0.0 forces an update on 1.1.9. The oversized one carries the
    // same current version, but its padding alone is kMaxRecordBytes long, so the text exceeds the
    // limit and EnterGame shows that it was dropped.
    for (const Case& c : cases) {
        service->SetDocument(nlohmann::json{{"Version_Release_Android", c.value}}.dump());
        remote->VerifyResult = VerifyResult::Unknown;
        log.Clear();
        remote->Connection();
        // The label is cut to 40 characters because of the oversized record.
        EXPECT_EQ(remote->VerifyResult, c.verdict) << c.value.substr(0, 40);
        if (!c.read) {
            EXPECT_TRUE(log.Contains("[Remote Config] 找不到Version_Release_Android"));
        }
    }
    // The key absent altogether reads as "{}": an empty record lets the player in.
    service->SetDocument("{}");
    remote->Connection();
    EXPECT_EQ(remote->VerifyResult, VerifyResult::EnterGame);
}

TEST_F(RemoteCheckTest, OnlyWebAndMailLinksOpenAsTheStorePage) {
    // The version record is set by hand, so OpenAppStore() is tested without running a check.
    remote->CurrentVersion = Tarn::RemoteConfig::PlatformVersion{"1.2.0", "1.2.0", ""};
    // Accepted are http and https with a host, in upper or lower case, and mailto. Links without a
    // host, with other schemes, or with a space or a quote must open nothing.
    for (const char* url :
         {"", "http://store.example.com/tarn", "https://", "https:///path", "file:///etc/passwd",
          "https://store.example.com/a b", "javascript:alert(1)", "HTTPS://store.example.com/x",
          "mailto:help@example.com", "https://store.example.com/\"x"}) {
        remote->CurrentVersion->StoreUrl = url;
        remote->OpenAppStore();
    }
    // The exact list also proves the order and that no refused link slipped in between.
    EXPECT_EQ(Engine::Application::openedUrls(),
              (std::vector<std::string>{"http://store.example.com/tarn", "HTTPS://store.example.com/x",
                                        "mailto:help@example.com"}));
}

TEST_F(RemoteCheckTest, AFailingServiceEndsTheCheckWithoutAVerdict) {
    Use(BuildEnvironment::Release, kOn);
    // Walks through the three stages in the order of a check. All flags are cleared before one is
    // raised, so each pass fails at a single stage.
    for (bool* fail : {&service->failInitialize, &service->failSignIn, &service->failFetch}) {
        service->failInitialize = service->failSignIn = service->failFetch = false;
        *fail = true;
        log.Clear();
        remote->Connection();
        EXPECT_EQ(remote->VerifyResult, VerifyResult::Unknown);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        // The check must end on failure too. If it stayed marked as running, the next pass's
        // Connection() would do nothing and log no error.
        EXPECT_FALSE(remote->IsChecking());
    }
}
