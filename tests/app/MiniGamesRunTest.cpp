// The pack's Hanoi tower, necklace lock, wall clock and storm radio played on their own by their
// scripts: the transcript shows each move, the time, the tuning and each puzzle's flow result,
// and the run logs no fault.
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

struct Case {
    std::string key;
    std::string script;
    std::vector<std::string> lines;
};

TEST(MiniGamesRunTest, EachMiniGamePlaysThroughItsScript) {
    // Hanoi: Dish_2 is refused on Right, where Dish_1 has just gone, and goes to Center; Dish_1
    // then follows it there, which frees Right for Dish_3. Clock: from 2:30 the time lines rise by
    // a quarter of an hour, to 2:45, 3:00 and then 3:15 as the answer. Radio: signal and noise add
    // up to 1 in both lines, 0.00 with 1.00 and 0.98 with 0.02, and its flow result is Pending
    // where the other three end.
    const std::vector<Case> cases = {
        {"Puzzle/Keepsakes/Hanoi",
         "hanoi.txt",
         {"[Hanoi] Dish_1 Left -> Right", "[Hanoi] Dish_2 refused Left -> Right",
          "[Hanoi] Dish_2 Left -> Center", "[Hanoi] Dish_1 Right -> Center", "[Hanoi] Dish_3 Left -> Right",
          "[Hanoi] item uncovered", "Item gained Item/Keepsakes/Lens",
          "[Flow] Puzzle End Puzzle/Keepsakes/Hanoi"}},
        {"Puzzle/Keepsakes/Necklace",
         "necklace.txt",
         {"[Necklace] click 1: D3 to step 1, D1 to step 1", "[Necklace] click 4: D3 to step 0, D1 to step 0",
          "[Necklace] Puzzle/Keepsakes/Necklace opened in 6 clicks",
          "Achievement unlocked Achievement/Keepsakes/NecklaceQuick", "Item gained Item/Keepsakes/Pendant",
          "[Flow] Puzzle End Puzzle/Keepsakes/Necklace"}},
        {"Puzzle/Keepsakes/Clock",
         "clock.txt",
         {"[Clock] hand fitted at 2:30", "[Flow] Flag End Flag/Keepsakes/ClockHand", "[Clock] time 2:45",
          "[Clock] time 3:00", "[Clock] time 3:15 (the answer)", "[Flow] Puzzle End Puzzle/Keepsakes/Clock"}},
        {"Puzzle/Keepsakes/Radio",
         "radio.txt",
         {"[Radio] band 2", "[Radio] band 2 channel 0.252: signal 0.00, noise 1.00", "[Radio] band 3",
          "[Radio] band 3 channel 0.371: signal 0.98, noise 0.02",
          "[Flow] Puzzle Pending Puzzle/Keepsakes/Radio"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Lives for one pass of the loop, so the progress of one puzzle is not there for the next.
        TarnTest::TempFolder data;
        const auto [rc, out, err] = TarnTest::RunPuzzleScript(c.key, c.script, data);
        EXPECT_EQ(0, rc) << err;
        ExpectInOrder(out, c.lines);
        ExpectNoErrorOrWarning(err);
        // Checked for every row, though it matters for the radio's alone. The key is part of the
        // search because the other rows do expect a Puzzle End of their own.
        EXPECT_EQ(out.find("Puzzle End Puzzle/Keepsakes/Radio"), std::string::npos)
            << "the radio never completes";
    }
}

}  // namespace
