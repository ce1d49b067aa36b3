#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "engine/text/Base64.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

struct Ran {
    int rc;
    std::string out;
    std::string err;
};

const std::string kScripts = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/";

// tarn --script on the demo pack, as a debug build, saving into `data`.
Ran RunScriptAt(const std::filesystem::path& script, const TarnTest::TempFolder& data) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = script;
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunInputScript(options);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

Ran RunScript(const std::string& script, const TarnTest::TempFolder& data) {
    return RunScriptAt(kScripts + script, data);
}

// The flow record the run saved, as the JSON it encodes.
std::optional<std::string> SavedFlowRecord() {
    using Tarn::Common::DeviceRecordHelper;
    Engine::FileBasedPrefs prefs(DeviceRecordHelper::GetSettings(Tarn::Branchs::Branch::Production,
                                                                 Tarn::Common::BuildEnvironment::Develop));
    std::optional<std::string> text = prefs.GetString("Production_Develop_FlowData");
    if (!text) return std::nullopt;
    return Engine::Base64::Decode(*text);
}

void ExpectNoErrorOrWarning(const Ran& r) {
    ::ExpectNoErrorOrWarning(r.err);
}

// The chapter's first step from the home screen: the talk and its choice, the desk's close-up and
// the drawer, the key's card tapped into the backpack, the step's end and the walk to the Study
// where the bar shows the key, then the pause menu opened and closed.
const std::vector<std::string> kStepOne = {
    "[Home] New game",
    "[Flow] Talk Start Talk/Ch1/Intro",
    "＃目前進行：10101：#01 Talk－Talk/Ch1/Intro  (Auto)",
    "  10101：#01 Talk－Talk/Ch1/Intro  (Auto)",
    "  10102：#01 Flag－Flag/Ch1/AnswerA",
    "Text Upper DeiChat: If you are reading this, the storm kept you too.",
    "Text Upper DeiChat: The lamp must not go out. Will you keep it for me?",
    "Choice: Option_0 \"I will keep the lamp.\", Option_1 \"I only want to go home.\"",
    "[Flow] Flag End Flag/Ch1/AnswerA",
    "[Flow] Talk End Talk/Ch1/Intro",
    "  10101：#02 NP_Click－NPO/Ch1/Drawer",
    "Closeup enter CloseUp/Ch1/Desk",
    "[Flow] NP_Click End NPO/Ch1/Drawer",
    "Item gained Item/Ch1/Key",
    "[Flow] Flag End Flag/Ch1/DrawerOpened",
    "[Save] record 10201",
    "[Flow] Panorama_Enter_NormalFade Start Panorama/Ch1/Study",
    "＃目前進行：10201：#01 Panorama－Panorama/Ch1/Study  (Auto)",
    "Closeup exit CloseUp/Ch1/Desk",
    "Flag Flag/Ch1/DrawerOpened true",
    "Item card Item/Ch1/Key (ToStorage, over the blurred backdrop): Brass key - A small brass key from the "
    "drawer. It looks like it fits a safe.",
    "Panorama Panorama/Ch1/Study",
    "Clock NPO/Ch1/Clock at 2:30: hour hand -75°, minute hand -180°",
    "Item card gone",
    "Item bar Show: Item/Ch1/Key, -, -, -",
    "[Flow] Panorama_End End Panorama/Ch1/Study",
    "  10201：#02 Puzzle－Puzzle/Ch1/Lock",
    "[IngameMenu] open",
    "[IngameMenu] close",
    "Script done",
    "State: panorama Panorama/Ch1/Study",
    "State: items Item/Ch1/Key",
};

}  // namespace

TEST(ChapterScriptTest, TheFirstStepPlaysFromTheScriptAndSavesTheNextStep) {
    TarnTest::TempFolder data;
    Ran r = RunScript("step1.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, kStepOne);
    ExpectNoErrorOrWarning(r);
    EXPECT_EQ(SavedFlowRecord(),
              R"({"RecordId":{"Id":10201},"PassGroups":[],"Answers":["Flag/Ch1/AnswerA"]})");
}

// Continue replays the save: the Study again, the key held, the drawer's flag set again by its
// replayed result, the letter's answer set again from the record (its node is not necessary, so
// no replay of passed nodes gives it). The items' debug panel, pressed by label, opens the bar
// with the key.
TEST(ChapterScriptTest, ContinueReplaysTheSavedStep) {
    TarnTest::TempFolder data;
    ASSERT_EQ(0, RunScript("step1.txt", data).rc);
    // A fresh world, as a new process would have (the data folder stays).
    Engine::World::Get().Reset();
    Ran r = RunScript("continue.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out, {"[Home] menu: New game, Continue", "[Home] Continue", "Panorama Panorama/Ch1/Study",
                "[Flow] Flag End Flag/Ch1/DrawerOpened", "[Flow] Flag End Flag/Ch1/AnswerA",
                "Item gained Item/Ch1/Key", "[Flow] Panorama_End End Panorama/Ch1/Study",
                "Item bar Open: Item/Ch1/Key, -, -, -", "State: panorama Panorama/Ch1/Study",
                "State: items Item/Ch1/Key", "State: flags set Flag/Ch1/AnswerA, Flag/Ch1/DrawerOpened\n"});
    ExpectNoErrorOrWarning(r);
    EXPECT_EQ(SavedFlowRecord(),
              R"({"RecordId":{"Id":10201},"PassGroups":[],"Answers":["Flag/Ch1/AnswerA"]})");
}

// A script of the demo pack as text.
std::string ScriptText(const std::string& name) {
    std::ifstream in(kScripts + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first step with back pressed on the key's card as the walk to the Study starts: the card goes
// into the backpack as with a tap, and the desk's close-up, left when the card came, stays closed.
TEST(ChapterScriptTest, BackOnTheKeysCardDuringTheWalkLeavesTheCloseupClosed) {
    std::string script = ScriptText("step1.txt");
    const std::string tap = "until \"Item card Item/Ch1/Key\" 2\ntap 960 540\n";
    const size_t at = script.find(tap);
    ASSERT_NE(at, std::string::npos);
    script.replace(at, tap.size(), "until \"Item card Item/Ch1/Key\" 2\nkey back\n");
    TarnTest::TempFolder folder, data;
    std::ofstream(folder.Path() / "cardback.txt") << script;
    Ran r = RunScriptAt(folder.Path() / "cardback.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out, {"Closeup enter CloseUp/Ch1/Desk", "[Flow] Panorama_Enter_NormalFade Start Panorama/Ch1/Study",
                "Closeup exit CloseUp/Ch1/Desk", "Item card Item/Ch1/Key", "Back key: the top went back",
                "Item card gone", "Item bar Show: Item/Ch1/Key", "[Flow] Panorama_End End Panorama/Ch1/Study",
                "State: items Item/Ch1/Key"});
    const size_t enter = r.out.find("Closeup enter");
    EXPECT_EQ(r.out.find("Closeup enter", enter + 1), std::string::npos) << r.out;
    ExpectNoErrorOrWarning(r);
}

// The key from the saved first step into the safe: the bar's toggle opens it with the key, a drop
// on empty space puts the key back, a drop on the dial uses it, opens the door and ends the puzzle.
// The hint talk is withdrawn with the puzzle's end; the opening cinema plays in the letter box with
// its subtitles to its clip's end, and the third step starts with the photo node open.
TEST(ChapterScriptTest, TheKeyOpensTheSafeAndTheOpeningCinemaLeadsToTheThirdStep) {
    TarnTest::TempFolder data;
    ASSERT_EQ(0, RunScript("step1.txt", data).rc);
    Engine::World::Get().Reset();
    Ran r = RunScript("lock.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, {"Item bar Show: -, -, -, -",
                          "Tap (1130, 65): UIManager/Lower/Ingame/Lower/ItemStorage/Bar/Toggle",
                          "Item bar Open: Item/Ch1/Key, -, -, -",
                          "[Flow] Puzzle Start Puzzle/Ch1/Lock (from NPO/Ch1/Safe)",
                          "  10202：#01 Talk－Talk/Ch1/Hint",
                          "Text Lower OS: Four digits. The keeper liked dates.",
                          "Item sound SFX/Items/Pickup",
                          "Item sound SFX/Items/Putback",
                          "Item sound SFX/Items/Pickup",
                          "Item interactvied: Item/Ch1/Key",
                          "Item bar Open: -, -, -, -",
                          "Puzzle Puzzle/Ch1/Lock shows SafeOpen",
                          "Text Lower OS: There, the lock gives.",
                          "[Flow] Puzzle End Puzzle/Ch1/Lock",
                          "移除 10202",
                          "[Save] record 10201",
                          "[Flow] Cinema Start Cinema/Ch1/Open",
                          "[Flow] LetterBox_Cinema Start",
                          "[View] Puzzle -> Cinema",
                          "Cinema Play Cinema/Ch1/Open: 10.00 s at 30 fps",
                          "Letter box on (cinema)",
                          "Cinema ShowText OS/Ch1/Open_01 at 1.00 s",
                          "Text Lower OS: The boat is gone. I'll have to wait out the storm here.",
                          "Cinema ShowText OS/Ch1/Open_02 at 4.50 s",
                          "Text Lower OS: The keeper's house, then. Someone left the lamp burning.",
                          "Cinema ShowDynamicText at 6.00 s",
                          "Cinema End Cinema/Ch1/Open at 10.00 s",
                          "[Flow] Cinema End Cinema/Ch1/Open",
                          "[View] Cinema -> Panorama",
                          "[Flow] LetterBox_Cinema End",
                          "[Save] record 10301",
                          "  10301：#01 Puzzle－Puzzle/Ch1/WindowPhoto  (Auto)",
                          "Letter box off (cinema)",
                          "State: panorama Panorama/Ch1/Study",
                          "State: items none\n"});
    const size_t withdrawn = r.out.find("移除 10202");
    ASSERT_NE(withdrawn, std::string::npos);
    EXPECT_EQ(r.out.find("10202：", withdrawn), std::string::npos) << "the hint stays withdrawn";
    // The cinema fades out over the transition back to the Study (its view override).
    ExpectInOrder(r.err, {"[CinemaManager] Cinema/Ch1/Open fades out 0.30 s before its end",
                          "[View] Cinema -> Panorama with Transition/Common/Simple"});
    ExpectNoErrorOrWarning(r);
    EXPECT_EQ(SavedFlowRecord(),
              R"({"RecordId":{"Id":10301},"PassGroups":[],"Answers":["Flag/Ch1/AnswerA"]})");
}

// The cinema hides the bar as the story's nodes do, so the back key does not open the pause
// menu over it (nor, through the menu, the way home behind it); the cinema plays on to its end.
TEST(ChapterScriptTest, TheBackKeyDuringTheCinemaOpensNoMenu) {
    TarnTest::TempFolder folder, data;
    ASSERT_EQ(0, RunScript("step1.txt", data).rc);
    Engine::World::Get().Reset();
    std::string lock = ScriptText("lock.txt");
    const std::string playing = "until \"Cinema Play Cinema/Ch1/Open\" 5\n";
    const size_t at = lock.find(playing);
    ASSERT_NE(at, std::string::npos);
    lock.insert(at + playing.size(), "wait 1\nkey back\nwait 0.5\n");
    std::ofstream(folder.Path() / "lock-back.txt") << lock;
    Ran r = RunScriptAt(folder.Path() / "lock-back.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    const size_t play = r.out.find("Cinema Play Cinema/Ch1/Open"), end = r.out.find("[Flow] Cinema End");
    ASSERT_NE(play, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(r.out.substr(play, end - play).find("[IngameMenu] open"), std::string::npos) << r.out;
    ExpectInOrder(r.out, {"[Flow] Cinema End Cinema/Ch1/Open", "[Save] record 10301"});
    ExpectNoErrorOrWarning(r);
}

// The process ends as the cinema starts, after the lock's node was saved; continuing plays the
// cinema again from the saved step to the third step. The hint talk, withdrawn for the rest of the
// session it was relocked in, is not recorded: it is open again, and as it is not necessary the
// step still ends with the cinema.
TEST(ChapterScriptTest, ContinueDuringTheCinemaPlaysItAgainToTheThirdStep) {
    TarnTest::TempFolder folder, data;
    ASSERT_EQ(0, RunScript("step1.txt", data).rc);
    Engine::World::Get().Reset();
    std::string lock = ScriptText("lock.txt");
    const size_t cut = lock.find("until \"[Flow] Cinema End");
    ASSERT_NE(cut, std::string::npos);
    std::ofstream(folder.Path() / "lock-cut.txt") << lock.substr(0, cut);
    ASSERT_EQ(0, RunScriptAt(folder.Path() / "lock-cut.txt", data).rc);
    Engine::World::Get().Reset();
    std::ofstream(folder.Path() / "continue.txt")
        << "until \"[Home] pre-screen: tap to start\" 10\ntap 960 540\n"
           "until \"[Home] menu: New game, Continue\" 2\ntap 960 280\n"
           "until \"[Save] record 10301\" 20\n";
    Ran r = RunScriptAt(folder.Path() / "continue.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"[Home] Continue", "Panorama Panorama/Ch1/Study", "[Flow] Cinema Start Cinema/Ch1/Open",
                   "Cinema Play Cinema/Ch1/Open", "Text Lower OS: The boat is gone.",
                   "[Flow] Cinema End Cinema/Ch1/Open", "[Save] record 10301"});
    ExpectInOrder(r.out, {"[Home] Continue", "  10202：#01 Talk－Talk/Ch1/Hint", "[Save] record 10301"});
    ExpectNoErrorOrWarning(r);
    EXPECT_EQ(SavedFlowRecord(),
              R"({"RecordId":{"Id":10301},"PassGroups":[],"Answers":["Flag/Ch1/AnswerA"]})");
}
