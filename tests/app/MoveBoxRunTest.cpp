// The box-sliding puzzles of the demo pack played on their own with their scripts: each move,
// its result, the sounds, the opening and the puzzle's end as the transcript prints them.
#include <gtest/gtest.h>

#include <string>

#include "app/Options.h"
#include "app/PuzzleFrontEnd.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

struct Ran {
    int rc;
    std::string out;
    std::string err;
};

const std::string kPack = std::string(TARN_SOURCE_DIR) + "/content/demo";

// Runs the front end in this process with both output streams captured, so that a test can search
// what it printed as text. The script is a bare file name, looked up in the pack's scripts folder.
Ran RunPuzzle(const std::string& key, const std::string& script) {
    TarnTest::TempFolder data;
    // Set before the run, so that its data goes to this call's own folder; the folder object has
    // to outlive RunPuzzle.
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    Tarn::App::Options options;
    options.content = kPack;
    options.puzzle = key;
    options.script = kPack + "/scripts/" + script;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunPuzzle(options);
    // Fetching the text also ends each capture, which GoogleTest needs before the next call can
    // start one. The result code is taken first, so the run is over by then.
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Steps on by one character, not by the length of the searched text, so overlapping hits
    // count: "aa" is found twice in "aaa". An empty search text would match at each position and
    // give the text's length plus one.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(MoveBoxRunTest, TheToyBoxOpensWhenItsThirdPipeJoinsTheRoute) {
    Ran r = RunPuzzle("Puzzle/Ch1/ToyBox", "toybox.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out,
        {"[Flow] OS_Lower Start OS/Ch1/ToyBox_Start", "Puzzle sound SFX/MoveBox/Move",
         "[MoveBox] ToyBox (3, 2) -> (3, 3): no route yet", "[MoveBox] ToyBox (2, 3) -> (2, 2): no route yet",
         "[MoveBox] ToyBox (3, 1) -> (3, 2): the pipes join", "[MoveBox] Puzzle/Ch1/ToyBox opens",
         "Puzzle sound SFX/MoveBox/Unlock", "Item gained Item/Ch1/Marble",
         "[Flow] OS_Lower Start OS/Ch1/ToyBox_End", "[Flow] Puzzle End Puzzle/Ch1/ToyBox"});
    // The ordered list names the move sound once; this count ties it to the three slides, one
    // sound each.
    EXPECT_EQ(3u, Count(r.out, "Puzzle sound SFX/MoveBox/Move"));
    ExpectNoErrorOrWarning(r.err);
}

TEST(MoveBoxRunTest, TheSuitcaseClearedInTwentyMovesEarnsItsAchievement) {
    Ran r = RunPuzzle("Puzzle/Ch1/Suitcase", "suitcase.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out,
        {"[MoveBox] Suitcase move 1: BlockC at (0, 0)", "[MoveBox] Suitcase move 2: BlockC at (1, 0)",
         "[MoveBox] Suitcase move 19: BlockB at (2, 0)", "[MoveBox] Suitcase move 20: BlockA at (2, 1)",
         "[MoveBox] Suitcase pocket clear after 20 moves",
         "Tap (910, 540): PuzzleManager/PuzzleCanvas(Clone)/Suitcase(Clone)/Case/Pocket",
         "[MoveBox] Suitcase pocket opened after 20 moves",
         "Achievement unlocked Achievement/Ch1/SuitcaseQuick", "Puzzle sound SFX/MoveBox/Unlock",
         "Item gained Item/Ch1/Marble", "[Flow] Puzzle End Puzzle/Ch1/Suitcase"});
    // The word "move" right after the name keeps the two pocket lines, which also speak of 20
    // moves, out of the count.
    EXPECT_EQ(20u, Count(r.out, "[MoveBox] Suitcase move "));
    EXPECT_EQ(19u, Count(r.out, "Puzzle sound SFX/MoveBox/Move")) << "the first drag went nowhere";
    ExpectNoErrorOrWarning(r.err);
}

TEST(MoveBoxRunTest, TheKeepersBoxOpensThroughTheDebugSkip) {
    Ran r = RunPuzzle("Puzzle/Ch1/PushBox", "pushbox.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out,
        {"[MoveBox] ToyBox (0, 0) -> (0, 1): no route yet", "[MoveBox] ToyBox (2, 2) -> (2, 3): no route yet",
         "[MoveBox] ToyBox (3, 3) -> (4, 3): no route yet", "[MoveBox] Puzzle/Ch1/PushBox opens",
         "Puzzle sound SFX/MoveBox/Unlock", "Console TrySkip = run", "Item gained Item/Ch1/Marble",
         "[Flow] Puzzle End Puzzle/Ch1/PushBox"});
    // This puzzle logs its slides under the name ToyBox but its opening under its key, so the
    // prefix counts slides only. The three expected slides all end in "no route yet", so the
    // opening that follows comes from the skip and not from joined pipes.
    EXPECT_EQ(3u, Count(r.out, "[MoveBox] ToyBox ")) << "the pipe pushed against its neighbour stayed";
    EXPECT_EQ(std::string::npos, r.out.find("[提醒]")) << "the skip is the host's own operation";
    ExpectNoErrorOrWarning(r.err);
}

}  // namespace
