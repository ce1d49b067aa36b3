// The pack's camp puzzles played on their own by their scripts: the transcript shows the dials'
// snaps and dates, the knocks, the barbecue piece's way and the compass's needle, and each
// puzzle's outcome for the flow; the runs log no fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PuzzleFrontEnd.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

// One puzzle to play: its flow key, the name of its script file, and the transcript lines expected
// from it in order.
struct Case {
    std::string key;
    std::string script;
    std::vector<std::string> lines;
};

TEST(CampPuzzlesRunTest, EachCampPuzzlePlaysThroughItsScript) {
    // The lists name the telling lines, not the full output. The astrolabe's month dial let go at
    // 58.0 degrees moves to slot 2 at 60, and its puzzle finishes as Pending where the other three
    // print End. The hammock wants left, right, left: a wrong knock at step 2 or 3 starts the
    // count again, and the correct knocks repeated after it are left out of the list. The compass
    // line stops before the needle's angle, so the angle is not checked.
    const std::vector<Case> cases = {
        {"Puzzle/Camp/Astrolabe",
         "astrolabe.txt",
         {"[Astrolabe] month 1 date 1: no date", "[Astrolabe] month 88 date 1: no date",
          "[Astrolabe] Astrolabe_Month dial at 58.0 deg snaps to slot 2 (60 deg): 3",
          "[Astrolabe] month 3 date 1: no date", "[Astrolabe] month 6 date 1: no date",
          "[Astrolabe] month 6 date 88: no date",
          "[Astrolabe] Astrolabe_Date dial at 33.6 deg snaps to slot 3", "[Flow] Flag End Flag/Camp/StarDate",
          "[Flow] Flag End Flag/Camp/LanternLit", "[Astrolabe] month 6 date 4: a known date",
          "[Flow] Puzzle Pending Puzzle/Camp/Astrolabe"}},
        {"Puzzle/Camp/Hammock",
         "hammock.txt",
         {"Item interactvied: Item/Camp/Rope", "[Flow] Flag End Flag/Camp/HammockRope",
          "[Hammock] knock left at step 1 of 3: right",
          "[Hammock] knock left at step 2 of 3: wrong, from the start",
          "[Flow] OS_Lower Start OS/Camp/Hammock_StepFailed", "[Hammock] knock right at step 2 of 3: right",
          "[Hammock] knock right at step 3 of 3: wrong, from the start",
          "[Hammock] knock left at step 3 of 3: right", "[Flow] OS_Lower Start OS/Camp/Hammock_FinalStep",
          "[Hammock] Puzzle/Camp/Hammock rhythm complete", "Item gained Item/Camp/Acorn",
          "[Flow] OS_Lower Start OS/Camp/Hammock_End", "[Flow] Puzzle End Puzzle/Camp/Hammock"}},
        {"Puzzle/Camp/BBQ",
         "bbq.txt",
         {"[BBQ] the piece taken at (-450, -300)", "[BBQ] the piece let go at (-303, -300)",
          "[BBQ] the piece let go at (-297, 290)", "[BBQ] the piece let go at (13, -297)",
          "[BBQ] the piece reached the goal at (457, 213)", "[Flow] OS_Lower Start OS/Camp/BBQ_FinalStep",
          "[BBQ] Puzzle/Camp/BBQ final step", "Item gained Item/Camp/GrillKey",
          "[Flow] Puzzle End Puzzle/Camp/BBQ"}},
        {"Puzzle/Camp/Compass",
         "compass.txt",
         {"[Compass] track playing SFX/Camp/CompassHum", "[Flow] OS_Lower Start OS/Camp/Compass_Start",
          "[Compass] needle at", "[Flow] OS_Lower Start OS/Camp/Compass_End",
          "[Flow] Puzzle End Puzzle/Camp/Compass"}},
    };
    for (const Case& c : cases) {
        // The four puzzles share the same checks, so the trace adds the key that tells which one
        // failed.
        SCOPED_TRACE(c.key);
        // A new folder in each pass keeps whatever one puzzle stores, such as items or flags, away
        // from the next.
        TarnTest::TempFolder data;
        const auto [rc, out, err] = TarnTest::RunPuzzleScript(c.key, c.script, data);
        // EXPECT rather than ASSERT: after a bad exit code the transcript is still compared and
        // the remaining puzzles still run.
        EXPECT_EQ(0, rc) << err;
        ExpectInOrder(out, c.lines);
        ExpectNoErrorOrWarning(err);
    }
}

}  // namespace
