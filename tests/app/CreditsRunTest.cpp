/*
 * Runs the credits front end in this process on the demo pack and judges it by its exit code and
 * by what it printed. The transcript has to pass from the story's end through the roll and the
 * cancelled skip question to home, in that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/CreditsRun.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

// `tarn --credits` on the demo pack: the game's end plays the credits over the home screen's
// start-up, with the skip question asked and cancelled by the back key, and ends at home.
TEST(CreditsRunTest, PlaysTheCreditsWithTheSkipQuestionAndReturnsHome) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.credits = true;
    TarnTest::TempFolder data;
    // Set before the run, so that what it saves goes to the test's own folder.
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    // Both captures are ended before any check, so failure messages reach the real output;
    // googletest allows one capture of a stream at a time.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunCredits(options);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << err << out;
    // Each line is searched for after the end of the one before, so the credits' end has to follow
    // the cancelled question.
    ExpectInOrder(out, {"The story ends",
                        "遊戲結束",
                        "[CommonUI] GameOver: the credits roll",
                        "[Credit] Team",
                        "[Credit] Play BGM: Music/Credit/Theme",
                        "[Credit] page: Team",
                        "[Credit] page: Thanks",
                        "[Credit] Roll",
                        "[Credit] the roll starts",
                        "Tap: skip",
                        "[Credit] the skip question",
                        "[Dialog] \"Skip the credits and go home?\" [Cancel] [Confirm]",
                        "Key: back",
                        "[Dialog] back: cancelled",
                        "[Credit] End",
                        "[Credit] Stop BGM: Music/Credit/Theme (fade 2s)",
                        "[Credit] thanks",
                        "[Credit] unlock achievement: Achievement/Credits",
                        "[Credit] the end",
                        "[CommonUI] the credits end",
                        "# 資源管理 => 釋放: Credit",
                        "Home again"});
    // Only an error fails the run here; a warning is let through.
    EXPECT_EQ(err.find("error:"), std::string::npos) << err;
}
