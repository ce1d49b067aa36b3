#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PanoramaFrontEnd.h"
#include "app/RunSetup.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

struct Ran {
    int rc;
    std::string out;
    std::string err;
};

Ran RunPanorama(const std::string& key, const std::string& script = {},
                const std::vector<std::string>& passed = {}, const std::vector<std::string>& current = {}) {
    Tarn::App::Options options;
    // The start-up saves: each run keeps its own folder, so runs in parallel do not meet.
    TarnTest::TempFolder data;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.panorama = key;
    options.seconds = 3;
    options.passed = passed;
    options.current = current;
    if (!script.empty()) options.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/" + script;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunPanorama(options);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// Each run shuts the world down at its end, so each runs in a test of its own.
// Without a key the flow jumps to the chapter's first node: the Hall, where the arrival cinema
// starts at once.
TEST(PanoramaFrontEndTest, TheChaptersFirstNodeOpensInTheHall) {
    Ran r = RunPanorama("");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, {"Flow jump to 10101", "Panorama Panorama/Ch1/Hall", "Back top PanoramaBackHandle",
                          "Action Cinema Start Cinema/Ch1/Open", "Action Panorama_End End Panorama/Ch1/Hall",
                          "View Cinema", "Done."});
    // The Hall's greeting waits out the arrival cinema (10 s), so these three seconds pass
    // without it.
    EXPECT_EQ(r.out.find("Hall_Arrive"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("warning:"), std::string::npos) << r.err;
}

// The Study's fade-in says its line two seconds in. (The Hall says nothing later: its opening
// talk would be cut off by the line.)
TEST(PanoramaFrontEndTest, TheStudysLookLineComesTwoSecondsIn) {
    Ran r = RunPanorama("Panorama/Ch1/Study");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, {"Flow jump to 10201", "Panorama Panorama/Ch1/Study",
                          "Action Panorama_End End Panorama/Ch1/Study",
                          "Action OS_Middle Start OS/Ch1/Study_Look", "Done."});
    // The run starts at home, after the publisher's splash. The fade-in starts in the frame the
    // flow's replay tells its arrival in the Study: the line comes two seconds after that.
    auto timeOf = [&](const std::string& line) {
        const size_t at = r.out.find(line);
        const size_t open = at == std::string::npos ? std::string::npos : r.out.rfind('[', at);
        return open == std::string::npos ? -1.0 : std::stod(r.out.substr(open + 1));
    };
    EXPECT_NEAR(timeOf("Action OS_Middle Start OS/Ch1/Study_Look") -
                    timeOf("Action Panorama_End End Panorama/Ch1/Study"),
                2.0, 0.1)
        << r.out;
}

// The Study's wall clock shows the time of the puzzle-state table's clock rows (2:30 at first).
TEST(PanoramaFrontEndTest, TheStudysClockShowsHalfPastTwo) {
    Ran r = RunPanorama("Panorama/Ch1/Study");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, {"Panorama Panorama/Ch1/Study",
                          "Clock NPO/Ch1/Clock at 2:30: hour hand -75°, minute hand -180°", "Done."});
}

TEST(PanoramaFrontEndTest, TheDeskOpensAndBackLeavesIt) {
    Ran r = RunPanorama("Panorama/Ch1/Hall", "panorama.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"Closeup enter CloseUp/Ch1/Desk", "View Closeup", "Back top Closeup(CloseUp/Ch1/Desk)",
                   "Closeup exit CloseUp/Ch1/Desk", "View Panorama", "Back top PanoramaBackHandle"});
}

// Taps on points go through the camera that raycasts them: the window's line shows, and the
// drawer, tapped inside the desk's close-up, is clicked and opens.
TEST(PanoramaFrontEndTest, ATapOnTheWindowShowsItsLine) {
    Ran r = RunPanorama("Panorama/Ch1/Study", "study.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"Panorama Panorama/Ch1/Study", "Action OS_Lower Start OS/Ch1/Window_Look", "Done."});
}

// The flow's opening plays first, as a new game's does: the cinema, then the letter's talk with
// its choice, which the script answers.
TEST(PanoramaFrontEndTest, ATapOnTheDrawerInTheDeskCloseupOpensIt) {
    Ran r = RunPanorama("Panorama/Ch1/Hall", "drawer.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    EXPECT_NE((r.out + r.err).find("# Click NPO: NPO/Ch1/Drawer"), std::string::npos) << r.out << r.err;
    ExpectInOrder(r.out, {"Action Cinema End Cinema/Ch1/Open", "Choice: Option_0",
                          "Action Talk End Talk/Ch1/Intro", "Closeup enter CloseUp/Ch1/Desk", "View Closeup",
                          "Sound SFX/Ch1/DrawerTap", "Action Flag End Flag/Ch1/DrawerOpened",
                          "Animator Drawer Opening", "Panorama Panorama/Ch1/Study", "Done."});
    EXPECT_NE(r.out.find("Action NP_Click End NPO/Ch1/Drawer"), std::string::npos) << r.out;
}

// --current and --passed are a flow position: the debug console's flow jump stores a record at
// the node holding the puzzle (or the node after the talk's), the debug start enters the chapter
// there, and the run goes on once the flow has arrived. A key no node holds, or a panorama the
// node is not in, ends the run with one line.
TEST(PanoramaFrontEndTest, TheFlowOptionsJumpTheFlowToTheirNode) {
    struct Case {
        const char* panorama;
        std::vector<std::string> passed, current;
        int rc;
        const char* line;    // on standard output for 0, else on standard error
        const char* logged;  // on standard error
    };
    const Case cases[] = {
        {"Panorama/Ch1/Study",
         {"Talk/Ch1/Intro"},
         {"Puzzle/Ch1/DeskBox"},
         0,
         "Flow jump to 10204",
         "Load flow : 10204"},
        {"", {"Talk/Ch1/Hint"}, {}, 0, "Flow jump to 10204", "[Start-up] InitGame(10204)"},
        {"Panorama/Ch1/Study",
         {},
         {"Puzzle/Ch1/Nowhere"},
         2,
         "tarn: no flow node holds Puzzle/Ch1/Nowhere",
         ""},
        {"Panorama/Ch1/Hall",
         {},
         {"Puzzle/Ch1/StarBox"},
         2,
         "tarn: the flow at 10205 is in Panorama/Ch1/Study, not Panorama/Ch1/Hall",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Ran r = RunPanorama(c.panorama, {}, c.passed, c.current);
        EXPECT_EQ(c.rc, r.rc) << r.err;
        EXPECT_NE((c.rc ? r.err : r.out).find(c.line), std::string::npos) << r.out << r.err;
        EXPECT_NE(r.err.find(c.logged), std::string::npos) << r.err;
        if (c.rc == 0) ExpectInOrder(r.out, {"Action Panorama_End End Panorama/Ch1/Study", "Done."});
        Engine::World::Get().Reset();
    }
}

// Past the intro talk the safe opens the lock puzzle in the Puzzle view with the cross button;
// back leaves it for the panorama, and the second tap enters the kept puzzle without a load.
TEST(PanoramaFrontEndTest, TheSafeEntersTheLockPuzzleAndBackLeavesIt) {
    Ran r = RunPanorama("Panorama/Ch1/Study", "safe.txt", {"Talk/Ch1/Intro"}, {"Puzzle/Ch1/Lock"});
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out, {"Action Puzzle Start Puzzle/Ch1/Lock", "Back top Puzzle(Puzzle/Ch1/Lock)", "View Puzzle",
                "Back button shown (Cross)", "Action OS_Lower Start OS/Ch1/Lock_Start",
                "Action OS_Lower Start OS/Ch1/Lock_Pending", "Back button hidden",
                "Action Puzzle Pending Puzzle/Ch1/Lock", "View Panorama", "Back top PanoramaBackHandle",
                "Action Puzzle Start Puzzle/Ch1/Lock", "View Puzzle", "Back button shown (Cross)", "Done."});
    const std::string all = r.out + r.err;
    const std::string load = "Templates/Puzzles/Ch1/Lock";
    ASSERT_NE(all.find(load), std::string::npos);
    EXPECT_EQ(all.find(load, all.find(load) + 1), std::string::npos) << "one load for both entries";
    EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
}

// Once the flow has reached the desk box, its keypad opens; the presses 1, 3, 1, 2 print as they
// come, the last three open it, the unlock sound follows 0.7 s later and the box's puzzle ends.
TEST(PanoramaFrontEndTest, TheDeskBoxKeypadOpensOnTheRightSequence) {
    Ran r = RunPanorama("Panorama/Ch1/Study", "deskbox.txt", {}, {"Puzzle/Ch1/DeskBox"});
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"Action Puzzle Start Puzzle/Ch1/DeskBox", "View Puzzle",
                   "Action OS_Lower Start OS/Ch1/DeskBox_Start", "Key Key1 pressed", "Key Key3 pressed",
                   "Key Key1 pressed", "Key Key2 pressed", "Action OS_Lower Start OS/Ch1/DeskBox_End",
                   "Keypad Puzzle/Ch1/DeskBox unlocked", "Sound SFX/Ch1/DeskBoxUnlock",
                   "Action Puzzle End Puzzle/Ch1/DeskBox", "View Panorama", "Done."});
    auto at = [&r](const std::string& line) {
        const size_t p = r.out.find(line);
        return p == std::string::npos ? -1.0 : std::stod(r.out.substr(r.out.rfind('[', p) + 1));
    };
    EXPECT_NEAR(at("Sound SFX/Ch1/DeskBoxUnlock") - at("Keypad Puzzle/Ch1/DeskBox unlocked"), 0.7, 0.05);
    EXPECT_EQ(r.out.find("Key Key2 pressed"), r.out.rfind("Key Key2 pressed")) << "one press of 2";
    EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
}

// The star box on the study's shelf, played with the shoulder buttons right, left, left, left,
// left, right, right: every turn prints its moves and result; the fourth lines up an Enemy line
// that passes silently, the seventh the Player's stars: the unlock sound, the brass star, and
// picking it up ends the puzzle.
TEST(PanoramaFrontEndTest, TheStarBoxsShortestWinPassesTheEnemyLineAndEndsOnThePickup) {
    Ran r = RunPanorama("Panorama/Ch1/Study", "starbox.txt", {}, {"Puzzle/Ch1/StarBox"});
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"Action Puzzle Start Puzzle/Ch1/StarBox", "View Puzzle",
                   "Action OS_Lower Start OS/Ch1/StarBox_Start", "Sound SFX/Ch1/StarBoxRotate",
                   "StarBox Rotate 90: gravity (1, 0), moves (1,0)>(2,0), result Unknown",
                   "StarBox Rotate -90: gravity (0, 1), moves (0,1)>(0,2), result Unknown",
                   "StarBox Rotate -90: gravity (-1, 0), moves (2,0)>(1,0) (1,1)>(0,1), result Unknown",
                   "StarBox Rotate -90: gravity (0, -1), moves (1,2)>(1,1), result Enemy",
                   "StarBox Rotate -90: gravity (1, 0)", "StarBox Rotate 90: gravity (0, -1)",
                   "StarBox Rotate 90: gravity (-1, 0), moves (2,2)>(1,2) (1,2)>(0,2), result Player",
                   "Sound SFX/Ch1/StarBoxUnlock", "StarBox win Puzzle/Ch1/StarBox", "Back button hidden",
                   "Sound SFX/Items/Pickup", "Action OS_Lower Start OS/Ch1/StarBox_End",
                   "Action Puzzle End Puzzle/Ch1/StarBox", "View Panorama", "Done."});
    EXPECT_EQ(r.out.find("Sound SFX/Ch1/StarBoxUnlock"), r.out.rfind("Sound SFX/Ch1/StarBoxUnlock"));
    EXPECT_EQ(r.out.find("StarBox win"), r.out.rfind("StarBox win")) << "the Enemy line is no win";
    EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
}

// A turn past the hall's portrait raises its look and lets it fall again; turning back and staying
// finishes it: its flag, then, once the finish animation has ended, its line.
TEST(PanoramaFrontEndTest, LookingAtThePortraitFindsIt) {
    Ran r = RunPanorama("Panorama/Ch1/Hall", "portrait.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, {"Look Portrait 50%", "Look Portrait 0%", "Look Portrait 100%",
                          "Action Flag End Flag/Ch1/PortraitSeen", "Look Portrait finished",
                          "Action Flag End Flag/Ch1/PortraitFound",
                          "Action OS_Lower Start OS/Ch1/Portrait_Found", "Done."});
}

// A panorama the flow never enters is refused before the jump.
TEST(PanoramaFrontEndTest, AKeyNoFlowNodeEntersFails) {
    Ran r = RunPanorama("Panorama/Ch1/Attic");
    EXPECT_EQ(2, r.rc);
    EXPECT_NE(r.err.find("tarn: no flow node enters the panorama Panorama/Ch1/Attic"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("Flow jump"), std::string::npos) << r.out;
}

// A panorama a node's results walk to is first entered at the node after it: in a pack whose
// drawer walks to the Study, the jump for the Study is to the node after the drawer's.
TEST(PanoramaFrontEndTest, APanoramaWalkedToIsEnteredAtTheNextNode) {
    TarnTest::TempFolder pack, data;
    std::filesystem::copy(std::string(TARN_SOURCE_DIR) + "/content/demo", pack.Path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path flow = pack.Path() / "settings/Branchs/Production/GameFlowSetting.json";
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(flow));
    json.at("Infos").at(0).at("Actions").at(2).at("Results").push_back(
        {{"Action", {{"Type", 350}, {"State", 1}, {"Value", "Panorama/Ch1/Study"}}}});
    std::ofstream(flow) << json.dump(2);
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    Tarn::App::Options options;
    options.content = pack.Path().string();
    options.panorama = "Panorama/Ch1/Study";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunPanorama(options);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, rc) << err;
    ExpectInOrder(out, {"Flow jump to 10102", "Panorama Panorama/Ch1/Study",
                        "Action Panorama_End End Panorama/Ch1/Study", "Done."});
}

TEST(PanoramaFrontEndTest, TheKeyIsOptional) {
    std::string error;
    auto bare = Tarn::App::ParseOptions({"--panorama", "--seconds", "2"}, error);
    ASSERT_TRUE(bare) << error;
    EXPECT_EQ("", bare->panorama.value_or("unset"));
    auto keyed = Tarn::App::ParseOptions({"--panorama", "Panorama/Ch1/Study"}, error);
    ASSERT_TRUE(keyed) << error;
    EXPECT_EQ("Panorama/Ch1/Study", keyed->panorama.value_or("unset"));
    EXPECT_FALSE(Tarn::App::ParseOptions({}, error)->panorama.has_value());
}

}  // namespace

// The hall's sound objects: the rain loop and a creak at once, the desk's knock on a tap; the mix
// is written to the WAV file.
TEST(PanoramaFrontEndTest, TheHallsSoundsAreHeardAndWritten) {
    TarnTest::TempFolder out;
    const std::filesystem::path wav = out.Path() / "hall.wav";
    Ran r;
    {
        Tarn::App::AudioOutput audio(wav);
        ASSERT_TRUE(audio.Ok());
        r = RunPanorama("Panorama/Ch1/Hall", "sounds.txt");
    }
    ASSERT_EQ(r.rc, 0) << r.err;
    ExpectInOrder(r.out, {"Loop SFX/Ch1/Rain (clip 0)", "Sound SFX/Ch1/Creak (clip ",
                          "Sound SFX/Ch1/DeskKnock (clip 0)", "Sound SFX/Ch1/Creak (clip "});
    EXPECT_EQ(r.err.find("warning:"), std::string::npos) << r.err;
    ASSERT_TRUE(std::filesystem::exists(wav));
    EXPECT_GT(std::filesystem::file_size(wav), 48000u * 4 * 10) << "more than ten seconds of stereo";
}
