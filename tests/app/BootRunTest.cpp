#include <gtest/gtest.h>

#include <string>

#include "app/BootRun.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

// tarn's own start on the demo pack: the publisher's shell (its splash for 3 s, the hand-over and
// the delivered events), the game scene, _Main, the common start-up, the home screen, the scripted
// "New game" tap and the chapter entry with its first flow message. The run shuts the world down
// at its end.
TEST(BootRunTest, BootsToTheHomeScreenAndEntersTheChapterFromNewGame) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    TarnTest::TempFolder data;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunBoot(options);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << err;
    ExpectInOrder(out,
                  {"[  0.00] [Controller] splash: the loading view",
                   "[  0.02] [Publisher] ApplicationOpened {\"fromBackground\":false,\"version\":\"1.0.0\"",
                   "[  3.02] [Publisher] GameStarted {\"gameId\":\"com.tarn.game\"",
                   "[  3.02] [Controller] handing over to Game", "[MainSceneLoader] loading _Main"});
    ExpectInOrder(out, {"[MainSceneLoader] loading _Main", "[Main] created", "[Start-up] DeviceCacher.Init",
                        "[Start-up] InitGameFlow", "[Start-up] BackManager.ReInit", "[Start-up] LoadOutgame",
                        "[Home] pre-screen: tap to start", "Tap: pre-screen", "[Home] menu: New game",
                        "Tap: New game", "[Start-up] StartNewGame(Ch1)",
                        "[ 12.33] [Start-up] InitGame: white mask", "[ 13.33] [Start-up] InitGame: replay",
                        "[Start-up] NextFlow", "[Flow] Cinema Start Cinema/Ch1/Open",
                        "[ 14.83] [Start-up] InitGame: entered", "Flow: record 10101"});
    EXPECT_EQ(err.find("error:"), std::string::npos) << err;
}

// A release build shows the logo: the opening's two cards play before the home screen takes
// its tap, and the opening is released afterwards.
TEST(BootRunTest, AReleaseBuildPlaysTheOpeningCardsBeforeHome) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.release = true;
    TarnTest::TempFolder data;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    Engine::Application::SetIsDebugBuild(false);  // what tarn's platform set-up does for --release
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunBoot(options);
    Engine::Application::SetIsDebugBuild(true);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << err;
    ExpectInOrder(out, {"[CommonUI] ShowOpening", "[  3.03] [Opening] card: Studio",
                        "[  6.03] [Opening] card: Title", "# 資源管理 => 釋放: Opening",
                        "[  9.03] [Start-up] DisplayHome", "Tap: pre-screen", "Tap: New game"});
    EXPECT_EQ(err.find("error:"), std::string::npos) << err;
}
