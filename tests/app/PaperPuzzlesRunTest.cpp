// The pack's paper puzzles played on their own by their scripts: the transcript shows the chips'
// snaps and merges, the envelopes' states and each puzzle's end, and the run logs no fault.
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

// One row of the table below: `key` names the puzzle and labels its failures, `script` plays it,
// and `lines` are the pieces of the transcript that must turn up in the order given.
struct Case {
    std::string key;
    std::string script;
    std::vector<std::string> lines;
};

TEST(PaperPuzzlesRunTest, EachPaperPuzzlePlaysThroughItsScript) {
    // The order within a row is part of the check, and it differs between puzzles: LetterChips
    // starts its OS end line before JigsawFinished, while StarChartB reports JigsawFinished first
    // and starts its final step after it. A row need not quote each merge: Jigsaw goes from "3 of
    // 4 chips" straight to the finished picture.
    const std::vector<Case> cases = {
        {"Puzzle/Paper/Jigsaw",
         "jigsaw.txt",
         {"[Jigsaw] J2 snapped to J1", "[Jigsaw] J2 joined J1 (2 of 4 chips)",
          "[Jigsaw] J3 joined J1 (3 of 4 chips)", "[Jigsaw] Puzzle/Paper/Jigsaw picture finished",
          "[Jigsaw] Puzzle/Paper/Jigsaw JigsawFinished", "[Flow] Puzzle Pending Puzzle/Paper/Jigsaw"}},
        {"Puzzle/Paper/LetterChips",
         "letterchips.txt",
         {"Item gained Item/Paper/Corner", "[Jigsaw] L2 joined L1 (2 of 3 chips)",
          "[Jigsaw] Puzzle/Paper/LetterChips picture finished",
          "[Flow] OS_Lower Start OS/Paper/LetterChips_End",
          "[Jigsaw] Puzzle/Paper/LetterChips JigsawFinished", "[Flow] Puzzle End Puzzle/Paper/LetterChips"}},
        {"Puzzle/Paper/Newspaper",
         "newspaper.txt",
         {"[Jigsaw] N2 joined N1", "[Jigsaw] N3 joined N1 (3 of 3 chips)",
          "[Jigsaw] Puzzle/Paper/Newspaper JigsawFinished",
          "[Flow] OS_Lower Start OS/Paper/Newspaper_FinalStep",
          "[Flow] OS_Lower Start OS/Paper/Newspaper_End", "[Flow] Puzzle End Puzzle/Paper/Newspaper"}},
        {"Puzzle/Paper/StarChartA",
         "starchart-a.txt",
         {"[Jigsaw] A2 joined A1 (2 of 2 chips)", "[Flow] OS_Lower Start OS/Paper/StarChartA_End",
          "[Jigsaw] Puzzle/Paper/StarChartA JigsawFinished", "[Flow] Puzzle End Puzzle/Paper/StarChartA"}},
        {"Puzzle/Paper/StarChartB",
         "starchart-b.txt",
         {"[Jigsaw] B2 joined B1 (2 of 2 chips)", "[Jigsaw] Puzzle/Paper/StarChartB JigsawFinished",
          "[Flow] OS_Lower Start OS/Paper/StarChartB_FinalStep", "[Jigsaw] star chart flipped to its back",
          "[Flow] Puzzle End Puzzle/Paper/StarChartB"}},
        {"Puzzle/Paper/Letter",
         "letter.txt",
         {"[Letter] envelope EnvelopeA: Front", "[Letter] envelope EnvelopeA: Back",
          "[Letter] envelope EnvelopeA: Before", "Item gained Item/Paper/Photo",
          "[Letter] envelope EnvelopeA: End", "[Letter] envelope EnvelopeB: Front",
          "[Letter] envelope EnvelopeB: End", "[Letter] Puzzle/Paper/Letter read through",
          "[Letter] Puzzle/Paper/Letter closed", "[Flow] Puzzle End Puzzle/Paper/Letter"}},
        {"Puzzle/Paper/Letter4",
         "letter4.txt",
         {"[Letter] envelope Envelope: Before", "[Letter] envelope Envelope: End",
          "[Flow] OS_Lower Start OS/Paper/Letter4_Final", "[Letter] Puzzle/Paper/Letter4 closed",
          "[Flow] Puzzle End Puzzle/Paper/Letter4"}},
    };
    // The checks in this loop are EXPECT ones, so a puzzle that ends badly does not keep the later
    // rows from being played.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Declared inside the loop so that each puzzle gets a folder of its own; one shared by the
        // rows would let what an earlier run stored reach the next.
        TarnTest::TempFolder data;
        // The two streams are kept apart because they are judged differently: `out` is the
        // transcript matched against the row, `err` must hold no error or warning and explains a
        // nonzero exit code.
        const auto [rc, out, err] = TarnTest::RunPuzzleScript(c.key, c.script, data);
        EXPECT_EQ(0, rc) << err;
        ExpectInOrder(out, c.lines);
        ExpectNoErrorOrWarning(err);
    }
}

}  // namespace
