/*
 * Drives the shell from its loading view to either the game scene or the update view and checks
 * views, log lines, opened links and analytics on the way. A test puts a remote configuration in
 * place, builds the shell with MakeShell and then advances the world frame by frame, so the
 * three-second splash runs on game time. The loopback test also waits on real network replies and
 * therefore has to keep the two clocks apart.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/Addressables.h"
#include "engine/remote/DocumentRemoteConfig.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/TelemetrySdk.h"
#include "services/Shell/AppUpdateSettings.h"
#include "services/Shell/CogMenu.h"
#include "services/Shell/CogService.h"
#include "services/Shell/Controller.h"
#include "services/Shell/LoadingView.h"
#include "services/Shell/Spinner.h"
#include "services/Shell/UpdateGameView.h"
#include "tests/loopback/LoopbackServer.h"
#include "tests/services/ServicesFixture.h"

using namespace QuayDemo;
using TarnTest::LoopbackReply;
using TarnTest::LoopbackServer;

namespace {

class ShellTest : public TarnTest::ServicesFixture {
protected:
    // The scene is registered before any shell can ask for it, and its builder makes just one
    // object. MakeTracker ticks the world once, so the tracker has started before a shell exists.
    ShellTest() {
        Engine::SceneManager::RegisterScene("Game",
                                            [](Engine::Scene) { Engine::GameObject::Create("GameRoot"); });
        api = MakeTracker();
    }
    // The temporary stream closes at the end of its statement, so the text is on disk before
    // FromFile reads it. Call this before MakeShell, so that the shell finds the document when it
    // starts.
    void UseDocument(const std::string& json) {
        auto file = temp.Path() / "remote-config.json";
        std::ofstream(file) << json;
        Engine::ShellRemoteConfig::SetCurrent(Engine::DocumentRemoteConfig::FromFile(file));
    }
    // Builds the shell's objects between BeginBuild and EndBuild, with the controller's references
    // filled in before the build ends. It does not tick, so the caller decides when the first
    // frame runs. waitSeconds limits how long a slow remote configuration can hold back the game.
    Controller* MakeShell(std::string gameScene = "Game", float waitSeconds = 10.0f) {
        auto appConfig = std::make_shared<DemoAppConfig>();
        appConfig->gameSceneName = std::move(gameScene);
        appConfig->remoteConfigWaitSeconds = waitSeconds;
        appConfig->eventTrackerApiConfig = std::make_shared<Analytics::EventTrackerAPIConfig>();
        world().BeginBuild();
        auto* root = world().CreateGameObject("Shell");
        auto* config = root->AddComponent<Configuration>();
        config->appConfig = appConfig;
        auto* loading = world().CreateGameObject("Loading", root->transform());
        loading->AddComponent<LoadingView>();
        auto* update = world().CreateGameObject("Update", root->transform());
        update->AddComponent<UpdateGameView>()->_appUpdateSettings = std::make_shared<AppUpdateSettings>();
        auto* remote = world()
                           .CreateGameObject("RemoteConfig", root->transform())
                           ->AddComponent<RemoteConfigController>();
        auto* controller = root->AddComponent<Controller>();
        controller->config = config;
        controller->LoadingView = loading;
        controller->UpdateGameView = update;
        controller->remoteConfig = remote;
        world().EndBuild({root});
        return controller;
    }
    bool HandedOver() const { return Engine::SceneManager::GetSceneByName("Game").IsValid(); }

    Analytics::EventTrackerAPI* api = nullptr;
};

}  // namespace

TEST(ShellVersionTest, ComparesPartByPartAndReadsANonNumberAsZero) {
    // Parts compare as numbers, so 1.2 is below 1.10 because 2 < 10, and a missing part counts as
    // zero, so 1.1 equals 1.1.0. A part that is not a number reads as zero with a warning: 1.b
    // becomes 1.0, which is not below 1.0.
    struct Case {
        const char* installed;
        const char* minimum;
        bool below;
        bool warns;
    } cases[] = {
        {"1.0.5", "1.1", true, false}, {"1.1", "1.1.0", false, false}, {"1.0", "1.0.0", false, false},
        {"1.2", "1.10", true, false},  {"2.0", "1.9.9", false, false}, {"1.0", "1.0.1", true, false},
        {"1.b", "1.0", false, true},   {"1.0", "1.x", false, true},    {"1.0", "1.beta", false, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a warning from one version pair is not counted for the
        // next.
        Engine::LogCapture log;
        EXPECT_EQ(RemoteConfigController::VersionBelow(c.installed, c.minimum), c.below)
            << c.installed << " " << c.minimum;
        EXPECT_EQ(log.Count(Engine::LogType::Warning) > 0, c.warns) << c.installed << " " << c.minimum;
    }
}

TEST_F(ShellTest, AnOldVersionGetsTheUpdateViewWithTheStoreLinkOfThisApplication) {
    Engine::Application::SetVersion("1.0.5");
    UseDocument(R"({"MinAppVersion": "1.1", "CountryCodes": "FR,DE"})");
    auto* controller = MakeShell();
    // Runs past the three-second splash, so the missing hand-over is due to the version: 1.0.5 is
    // below 1.1 at the second part.
    world().RunFor(3.2f, 0.1f);
    EXPECT_EQ(controller->CurrentView(), ViewId::UpdateGame);
    EXPECT_FALSE(controller->LoadingView->activeSelf());
    EXPECT_FALSE(HandedOver());
    controller->UpdateGameView->GetComponent<UpdateGameView>()->UpdateMyApp();
    EXPECT_EQ(Engine::Application::openedUrls(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.quay.tarn"});
    EXPECT_EQ(controller->remoteConfig->CountryCodes(), (std::vector<std::string>{"FR", "DE"}));
    EXPECT_TRUE(std::filesystem::exists(Engine::Sdk::TelemetrySdk::CachedOptionsPath()));
    EXPECT_TRUE(Engine::Sdk::TelemetrySdk::TrackingConsent());
}

TEST_F(ShellTest, AFetchWithinTheSplashHandsOverRightAfterThreeSeconds) {
    Engine::Application::SetVersion("1.1");
    UseDocument(R"({"MinAppVersion": "1.1.0"})");
    MakeShell();
    // This stops just short of three seconds and the next run ends at 3.05, so the hand-over has
    // to fall between the two checks.
    world().RunFor(2.95f, 0.05f);
    EXPECT_FALSE(HandedOver());
    world().RunFor(0.1f, 0.05f);
    EXPECT_TRUE(HandedOver());
    EXPECT_EQ(Delivered(api), (std::vector<std::string>{"Application Opened", "Game Started"}));
    EXPECT_EQ(api->Client()->Delivered()[0].properties.at("fromBackground"), false);
    EXPECT_EQ(api->Client()->Delivered()[1].properties.at("gameId"), "com.quay.tarn");
}

TEST_F(ShellTest, TheDefaultsHoldUntilTheActivation) {
    UseDocument(R"({"MinAppVersion": "1.1"})");
    auto* controller = MakeShell();
    world().Tick();  // Start: fetched, handler returned, activation asked for
    // Ready means that the fetch has ended, not that its values are in force: the minimum version
    // is still the default 1.0 here and becomes 1.1 only in the frames that follow.
    EXPECT_TRUE(controller->remoteConfig->IsReady());
    EXPECT_EQ(controller->remoteConfig->MinAppVersion(), "1.0");
    world().RunFrames(2);
    EXPECT_EQ(controller->remoteConfig->MinAppVersion(), "1.1");
}

TEST_F(ShellTest, ALoopbackConfigurationServerAnsweringFailingHangingOrRefusing) {
    // The answered minimum of 0.5 differs from the default 1.0, which shows where the value came
    // from, and is below the installed 1.0, so the update view stays away. The limit of 3.1 is the
    // splash plus two frames of 0.05; 5.1 is the five-second wait given to MakeShell plus the same
    // margin.
    struct Case {
        const char* what;
        LoopbackReply reply;
        bool refused;
        std::string minVersion;  // in force at the hand-over
        float handOverBy;        // game seconds
    } cases[] = {
        {"answering", LoopbackReply::Of(200, R"({"MinAppVersion": "0.5"})"), false, "0.5", 3.1f},
        {"failing", LoopbackReply::Of(500, "oops"), false, "1.0", 3.1f},
        {"hanging", LoopbackReply::Of(200, "{}").Delay(std::chrono::seconds(20)), false, "1.0", 5.1f},
        {"refusing", LoopbackReply::Of(200, "{}"), true, "1.0", 3.1f},
    };
    for (auto& c : cases) {
        // Each case starts as a new process, so the scene and the tracker that the constructor set
        // up are made again.
        Restart();
        Engine::SceneManager::RegisterScene("Game",
                                            [](Engine::Scene) { Engine::GameObject::Create("GameRoot"); });
        api = MakeTracker();
        LoopbackServer server;
        server.Reply("GET", "/config.json", c.reply);
        std::string url =
            c.refused ? "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/config.json"
                      : server.Url("/config.json");
        Engine::ShellRemoteConfig::SetCurrent(Engine::DocumentRemoteConfig::FromUrl(url));
        Engine::LogCapture log;
        auto* controller = MakeShell("Game", 5.0f);
        // Tested before each read, since the component may be gone once the game scene opens;
        // minAtHandOver then keeps the last value seen.
        Engine::Ref<RemoteConfigController> remote = controller->remoteConfig;
        std::string minAtHandOver;
        float gameTime = 0;
        // A limit in real time so that a stuck case ends. It is shorter than the hanging server's
        // 20-second delay, so that case can pass only through the shell's own wait.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!HandedOver() && std::chrono::steady_clock::now() < end) {
            // Game time runs only once the reply is in (or for the hanging server), so the
            // splash's clock and the transfer's do not race.
            if (remote) minAtHandOver = remote->MinAppVersion();
            bool waitForReply = !(remote && remote->IsReady()) && std::string(c.what) != "hanging";
            // Frames of zero length keep the world processing the reply while the splash stands
            // still just past two seconds. gameTime adds the same amount as the tick, so it
            // matches the game clock.
            world().Tick(waitForReply && gameTime > 2.0f ? 0.0f : 0.05f);
            gameTime += waitForReply && gameTime > 2.0f ? 0.0f : 0.05f;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(HandedOver()) << c.what;
        EXPECT_LE(gameTime, c.handOverBy) << c.what;
        EXPECT_GE(gameTime, 3.0f) << c.what;
        EXPECT_EQ(minAtHandOver, c.minVersion) << c.what;
        if (std::string(c.what) == "hanging") {
            EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "the defaults hold")) << c.what;
        }
        if (std::string(c.what) == "failing") {
            EXPECT_TRUE(log.Contains("Unsuccessful fetch - LastFetchStatus: Failure.")) << c.what;
        }
    }
}

TEST_F(ShellTest, ASecondHandOverIsIgnoredAndAFailedLoadKeepsTheLoadingView) {
    UseDocument("{}");
    // The load now takes several frames, and the six frames run below are enough to finish it.
    Engine::Addressables::SetSimulatedLatencyFrames(3);
    auto* controller = MakeShell();
    world().Tick();
    Engine::LogCapture log;
    // Inside a frame, as the splash and the buttons ask: the load waits for the frame's end.
    auto twice = [controller] {
        controller->ProceedToGame();
        controller->ProceedToGame();
    };
    world().CallLater(twice);
    world().Tick();
    EXPECT_TRUE(log.Contains("[Controller] the game scene is loading already"));
    world().RunFrames(6);
    EXPECT_TRUE(HandedOver());

    Restart();
    api = MakeTracker();
    UseDocument("{}");
    Engine::LogCapture failed;
    // No scene is registered under this name, so the load that follows the splash fails.
    controller = MakeShell("Missing");
    world().RunFor(3.5f, 0.1f);
    EXPECT_TRUE(
        failed.Contains(Engine::LogType::Error, "[Controller] the game scene Missing failed to load"));
    // A failed load clears the loading flag, and the loading view stays up because no game scene
    // has come to replace it.
    EXPECT_FALSE(controller->IsGameSceneLoading());
    EXPECT_TRUE(controller->LoadingView->activeSelf());
}

TEST_F(ShellTest, LinksTheCogMenuAndTheSpinner) {
    auto links = std::make_shared<PublisherLinks>();
    links->termsUrl = "https://example.com/terms";
    links->privacyPolicyUrl = "https://example.com/privacy";
    Engine::LogCapture log;
    CogService cog(links);
    cog.OpenTerms();
    cog.OpenPrivacyPolicy();
    EXPECT_TRUE(log.Contains("Terms & Conditions"));
    EXPECT_TRUE(log.Contains("Privacy Policy"));
    EXPECT_EQ(Engine::Application::openedUrls(),
              (std::vector<std::string>{"https://example.com/terms", "https://example.com/privacy"}));

    auto* menu = world().CreateGameObject("Cog")->AddComponent<CogMenu>();
    menu->ToggleMenu();  // no panel: nothing
    auto* panel = world().CreateGameObject("Options");
    menu->options = panel;
    menu->ToggleMenu();
    // The panel starts active, so a single toggle hides it.
    EXPECT_FALSE(panel->activeSelf());

    auto* spinner = world().CreateGameObject("Spinner")->AddComponent<Spinner>();
    world().Tick(0.25f);
    world().Tick(0.25f);
    // Two ticks of 0.25 seconds make half a turn, which is one full turn per second; the tolerance
    // absorbs rounding in the rotation.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 180.0f, 0.01f);
}
