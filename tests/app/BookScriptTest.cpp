// The books played from their scripts: the keeper's logbook in the chapter's Hall (cover, tap,
// drag, arrows, shoulders, a tab, the close) and the pack's notebook on its own.
#include <gtest/gtest.h>

#include <string>

#include "app/Options.h"
#include "app/PuzzleFrontEnd.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

// The script's moves are judged purely by the lines they leave in the transcript, so every kind of
// page turn has its own entry in the expected list. The run gets a temporary data folder of its
// own.
TEST(BookScriptTest, TheLogbookOpensTurnsEveryWayAndCloses) {
    TarnTest::TempFolder data;
    TarnTest::Ran r = TarnTest::RunDemoScript("logbook.txt", data);
    ASSERT_EQ(0, r.rc) << r.err;
    const std::string book = "Book Puzzle/Ch1/Logbook ";
    // Pages are shown in pairs, and "at page" can name either side of a pair: the tap forward to
    // pages 2-3 ends at page 2, while the drag back to pages 0-1 ends at page 1. Arrows and
    // shoulders print the same two lines, so that pair stands in the list twice.
    ExpectInOrder(
        r.out,
        {"[Flow] Puzzle Start Puzzle/Ch1/Logbook (from NPO/Ch1/Logbook)", book + "closed",
         "Tap (960, 540): PuzzleManager/PuzzleCanvas(Clone)/Logbook(Clone)/MoveRoot/Upper/Cover/Outside",
         book + "open",
         // the tap on the right page
         book + "page turning from pages 0-1", book + "page number 2 current", book + "shows pages 2-3",
         book + "at page 2",
         // the drag back by hand
         book + "page turning from pages 2-3", book + "shows pages 0-1", book + "at page 1",
         // the arrows
         book + "at page 3", book + "at page 1",
         // the shoulders
         book + "at page 3", book + "at page 1",
         // the storm's tab
         book + "tab TabStorm to page 2", book + "page turning from pages 0-1", book + "at page 2",
         "[Flow] OS_Lower Start OS/Ch1/Logbook_End", "[Flow] Puzzle End Puzzle/Ch1/Logbook"});
    ExpectNoErrorOrWarning(r.err);
}

TEST(BookScriptTest, TheNotebookPlaysOnItsOwn) {
    TarnTest::TempFolder data;
    // The persistent data path is global state, so it must point at the temporary folder before
    // RunPuzzle starts.
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.puzzle = "Puzzle/Pack/Notebook";
    options.script = TarnTest::kDemoScripts + "puzzles/notebook.txt";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunPuzzle(options);
    // Both captures are collected before the first assertion. ASSERT_EQ returns from the test when
    // it fails, and googletest allows one capturer per stream, so one left open would break the
    // next test that captures.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(0, rc) << err;
    const std::string book = "Book Puzzle/Pack/Notebook ";
    ExpectInOrder(out, {"Puzzle test Puzzle/Pack/Notebook", book + "open", book + "shows pages 0-1",
                        book + "at page 0", book + "at page 2", book + "tab TabTides to page 4",
                        book + "shows pages 4-5", book + "at page 4", book + "tab TabBirds to page 2",
                        book + "at page 2", book + "at page 0", "[Flow] Puzzle End Puzzle/Pack/Notebook"});
    ExpectNoErrorOrWarning(err);
}

}  // namespace
