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
#include "tests/app/ExpectInOrder.h"

namespace {

const std::string kPack = std::string(TARN_SOURCE_DIR) + "/content/demo";

struct Case {
    std::string key;
    std::string script;
    std::vector<std::string> lines;
};

TEST(PaperPuzzlesRunTest, EachPaperPuzzlePlaysThroughItsScript) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Engine::World::Get().Reset();  // each run boots afresh
        TarnTest::TempFolder data;
        Engine::FileSystem::SetPersistentDataPath(data.Path());
        Tarn::App::Options options;
        options.content = kPack;
        options.puzzle = c.key;
        options.script = kPack + "/scripts/puzzles/" + c.script;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int rc = Tarn::App::RunPuzzle(options);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(0, rc) << err;
        ExpectInOrder(out, c.lines);
        ExpectNoErrorOrWarning(err);
    }
}

}  // namespace
