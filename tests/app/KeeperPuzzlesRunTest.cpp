// The keeper's puzzles played on their own by their scripts: the transcript shows the glass's
// drops, the pockets opened, the box's tune, the bell's rings and the staged items' steps, then
// each puzzle's flow result, and the run logs no fault.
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

// One puzzle's run and what it must print. The unnamed namespace keeps this type apart from the
// differently shaped Case of the mini-game tests, so both can be linked into one program.
struct Case {
    std::string key;
    std::string script;
    // Expected in this order, but not the whole transcript: the bell's row names rings 1, 10 and
    // 11 and leaves out those between.
    std::vector<std::string> lines;
    std::vector<std::string> absent{};  // what the script's wrong move must not print
    bool itemBar = false;               // the puzzle takes items from the backpack bar
};

TEST(KeeperPuzzlesRunTest, EachKeeperPuzzlePlaysThroughItsScript) {
    // The braces fill Case by position, so a row that needs the item bar but forbids no line still
    // writes {} for absent before its true. Map stops after lines and Coat after absent, so both
    // keep itemBar false. Coat's forbidden line guards the count: Pocket2 opens first as 1 of 3,
    // so Pocket2 at 2 of 3 would mean that it was counted again. OrderDish forbids ring 12, since
    // ring 11 has already called the cart.
    const std::vector<Case> cases = {
        {"Puzzle/Keeper/Map",
         "map.txt",
         {"[Map] glass dropped at (320, -180)", "[Map] glass pulled back to",
          "[Map] Puzzle/Keeper/Map completed on back", "[Flow] OS_Lower Start OS/Keeper/Map_End",
          "[Flow] Puzzle End Puzzle/Keeper/Map"}},
        {"Puzzle/Keeper/Coat",
         "coat.txt",
         {"[Coat] pocket Pocket2 opened (1 of 3)", "[Coat] pocket Pocket3 opened (2 of 3)",
          "[Coat] pocket Pocket1 opened (3 of 3)", "find pointer Pocket1",
          "[Flow] OS_Lower Start OS/Keeper/Coat_FinalStep", "Item gained Item/Keeper/Pointer",
          "[Flow] Puzzle End Puzzle/Keeper/Coat"},
         {"[Coat] pocket Pocket2 opened (2 of 3)"}},
        {"Puzzle/Keeper/MusicBox",
         "musicbox.txt",
         {"Item gained Item/Keeper/Crank", "Item sound SFX/Items/Putback",
          "Item interactvied: Item/Keeper/Crank", "[MusicBox] Puzzle/Keeper/MusicBox plays its tune",
          "[MusicBox] Puzzle/Keeper/MusicBox doll out, drawer open", "Item gained Item/Keeper/Ticket",
          "[Flow] Puzzle End Puzzle/Keeper/MusicBox"},
         {},
         true},
        {"Puzzle/Keeper/OrderDish",
         "orderdish.txt",
         {"[OrderDish] bell rung 1, no ticket", "[Flow] OS_Lower Start OS/Keeper/OrderDish_NoTicket",
          "[OrderDish] bell rung 10, no ticket", "Item interactvied: Item/Keeper/Ticket",
          "[OrderDish] bell rung 11, the cart is called",
          "Achievement unlocked Achievement/Keeper/BellRinger",
          "[OrderDish] Puzzle/Keeper/OrderDish the cart shows up", "Item gained Item/Keeper/Shell",
          "[Flow] Puzzle End Puzzle/Keeper/OrderDish"},
         {"bell rung 12"},
         true},
        {"Puzzle/Keeper/Flyer",
         "flyer.txt",
         {"[Flyer] cut 1", "[Flyer] cut 2", "[Flyer] cut 3", "Item gained Item/Keeper/Coupon",
          "[Flow] Puzzle End Puzzle/Keeper/Flyer"},
         {},
         true},
        {"Puzzle/Keeper/StarrySky",
         "starrysky.txt",
         {"[Flow] OS_Lower Start OS/Keeper/StarrySky_Base",
          "[Flow] OS_Lower Start OS/Keeper/StarrySky_PointerEarly",
          "[StarrySky] shell placed: Item/Keeper/Shell", "[StarrySky] pointer fitted: Item/Keeper/Pointer",
          "Item gained Item/Keeper/Compass", "[Flow] Puzzle End Puzzle/Keeper/StarrySky"},
         {},
         true},
        {"Puzzle/Keeper/WallPaper",
         "wallpaper.txt",
         {"Item interactvied: Item/Keeper/Knife", "[WallPaper] Puzzle/Keeper/WallPaper lock pressed",
          "[Flow] OS_Lower Start OS/Keeper/WallPaper_End", "[Flow] Puzzle End Puzzle/Keeper/WallPaper"},
         {},
         true},
        {"Puzzle/Keeper/ToyHouse",
         "toyhouse.txt",
         {"Item sound SFX/Items/Putback", "Item interactvied: Item/Keeper/TinyKey",
          "[ToyHouse] Puzzle/Keeper/ToyHouse drawer open", "Item gained Item/Keeper/Marble",
          "[Flow] Puzzle End Puzzle/Keeper/ToyHouse"},
         {},
         true},
    };
    for (const Case& c : cases) {
        // The checks below are the same for each row, so a failure needs the key to tell which
        // puzzle it belongs to.
        SCOPED_TRACE(c.key);
        // Made anew for each puzzle and alive until the end of its pass, so no run starts with
        // data another has left.
        TarnTest::TempFolder data;
        const auto [rc, out, err] = TarnTest::RunPuzzleScript(c.key, c.script, data, c.itemBar);
        // EXPECT rather than ASSERT: after a bad result code the transcript is still compared and
        // the later puzzles still run.
        EXPECT_EQ(0, rc) << err;
        ExpectInOrder(out, c.lines);
        ExpectNoErrorOrWarning(err);
        // Searches the whole transcript as a plain substring, so the line is caught wherever it
        // turns up, before or after the expected ones.
        for (const std::string& line : c.absent) EXPECT_EQ(out.find(line), std::string::npos) << line;
    }
}

}  // namespace
