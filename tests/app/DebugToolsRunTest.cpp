#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "app/PuzzleFrontEnd.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

using TarnTest::Capture;
using TarnTest::Ran;

const std::string kPack = std::string(TARN_SOURCE_DIR) + "/content/demo";

Ran RunPuzzle(const std::string& key, const std::string& script) {
    TarnTest::TempFolder data;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    Tarn::App::Options options;
    options.content = kPack;
    options.puzzle = key;
    options.script = kPack + "/scripts/" + script;
    return Capture(Tarn::App::RunPuzzle, options);
}

// The desk box's keypad on its own: entered by the test flow without the game flow, opened by the
// keys 3, 1, 2 and ended.
TEST(DebugToolsRunTest, APuzzlePlaysOnItsOwnInThePuzzleTestScene) {
    Ran r = RunPuzzle("Puzzle/Ch1/DeskBox", "puzzle-deskbox.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"Puzzle test Puzzle/Ch1/DeskBox", "Back stack top: Puzzle(Puzzle/Ch1/DeskBox)",
                   "[View] Panorama -> Puzzle", "[Flow] OS_Lower Start OS/Ch1/DeskBox_Start",
                   "Tap (760, 540): PuzzleManager/PuzzleCanvas(Clone)/DeskBox(Clone)/Keypad/Key1",
                   "Tap (960, 540): PuzzleManager/PuzzleCanvas(Clone)/DeskBox(Clone)/Keypad/Key2",
                   "[Flow] OS_Lower Start OS/Ch1/DeskBox_End", "[Flow] Puzzle End Puzzle/Ch1/DeskBox"});
    ExpectNoErrorOrWarning(r.err);
}

TEST(DebugToolsRunTest, TheOptionTakesOnlyPuzzleKeys) {
    std::string error;
    auto options = Tarn::App::ParseOptions({"--puzzle", "Puzzle/Ch1/Lock"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->puzzle, "Puzzle/Ch1/Lock");
    EXPECT_FALSE(Tarn::App::ParseOptions({"--puzzle", "Talk/Ch1/Intro"}, error));
    EXPECT_NE(error.find("--puzzle"), std::string::npos) << error;
}

// The debug surfaces on the game saved by step 1: the flow panel at home (a row of its list
// chosen), console changes printed
// as they are made, a flow jump, the skip inside the safe's lock and the inspector's toggle.
TEST(DebugToolsRunTest, TheDebugScriptReachesEveryDebugSurface) {
    TarnTest::TempFolder data;
    Ran r = TarnTest::RunDemoScriptAfterStepOne("debug.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out,
        {"Flow panel shown: 18 flows, 10101 chosen",
         "Tap (200, 900): UIManager/Roots/OutgameUI(Clone)/DebugGameFlow/Dropdown List/Item 1",
         "Load flow : 10102", "Flow panel shown: 18 flows, 10102 chosen", "Console CurrentTimeScale = 2",
         "[Console] CurrentTimeScale = 2", "Console CurrentTimeScale = 1", "Load flow : 10201",
         "Console TargetGameFlowIdManual = 10201", "Flow panel hidden", "[Flow] Puzzle Start Puzzle/Ch1/Lock",
         "Console TrySkip = run", "[Flow] Puzzle End Puzzle/Ch1/Lock",
         "Inspector panels shown; hierarchy _Main:", "Inspector panels hidden"});
    // The lock's skip is its class's own operation, not the fallback.
    EXPECT_EQ(r.out.find("[提醒]"), std::string::npos);
    ExpectNoErrorOrWarning(r.err);
}

}  // namespace
