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
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

using TarnTest::Ran;
using TarnTest::RunScriptAt;
const std::string& kScripts = TarnTest::kDemoScripts;

Ran RunScript(const std::string& script, const TarnTest::TempFolder& data) {
    return TarnTest::RunDemoScript(script, data);
}

// The flow record the run saved, as the JSON it encodes.
std::optional<std::string> SavedFlowRecord() {
    return TarnTest::SavedFlowRecordText();
}

void ExpectNoErrorOrWarning(const Ran& r) {
    ::ExpectNoErrorOrWarning(r.err);
}

// The chapter's first step from the home screen: the arrival cinema, the talk and its choice, the
// desk's close-up and the drawer, the key's card tapped into the backpack, the step's end and the
// walk to the Study where the bar shows the key, then the pause menu opened and closed.
const std::vector<std::string> kStepOne = {
    "[Home] New game",
    "[Flow] Cinema Start Cinema/Ch1/Open",
    "＃目前進行：10101：#01 Cinema－Cinema/Ch1/Open  (Auto)",
    "Text Lower OS: The keeper's house, then. Someone left the lamp burning.",
    "[Flow] Cinema End Cinema/Ch1/Open",
    "[Flow] Talk Start Talk/Ch1/Intro",
    "＃目前進行：10101：#02 Talk－Talk/Ch1/Intro  (Auto)",
    "  10101：#02 Talk－Talk/Ch1/Intro  (Auto)",
    "  10102：#01 Flag－Flag/Ch1/AnswerA",
    "Text Upper DeiChat: If you are reading this, the storm kept you too.",
    "Text Upper DeiChat: The lamp must not go out. Will you keep it for me?",
    "Choice: Option_0 \"I will keep the lamp.\", Option_1 \"I only want to go home.\"",
    "[Flow] Flag End Flag/Ch1/AnswerA",
    "[Flow] Talk End Talk/Ch1/Intro",
    "  10101：#03 NP_Click－NPO/Ch1/Drawer",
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
    Ran r = TarnTest::RunDemoScriptAfterStepOne("continue.txt", data);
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
// on empty space puts the key back, a drop on the keyhole uses it, opens the door and ends the
// puzzle. The hint talk is withdrawn with the puzzle's end, and the third step starts with the
// photo node open.
TEST(ChapterScriptTest, TheKeyOpensTheSafeAndTheThirdStepStarts) {
    TarnTest::TempFolder data;
    Ran r = TarnTest::RunDemoScriptAfterStepOne("lock.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out,
        {"Item bar Show: -, -, -, -", "Tap (1130, 65): UIManager/Lower/Ingame/Lower/ItemStorage/Bar/Toggle",
         "Item bar Open: Item/Ch1/Key, -, -, -", "[Flow] Puzzle Start Puzzle/Ch1/Lock (from NPO/Ch1/Safe)",
         "  10202：#01 Talk－Talk/Ch1/Hint", "Text Lower OS: A keyhole, no dial. The brass key might fit.",
         "Item sound SFX/Items/Pickup", "Item sound SFX/Items/Putback", "Item sound SFX/Items/Pickup",
         "Item interactvied: Item/Ch1/Key", "Item bar Open: -, -, -, -",
         "Puzzle Puzzle/Ch1/Lock shows SafeOpen", "Text Lower OS: There, the lock gives.",
         "[Flow] Puzzle End Puzzle/Ch1/Lock", "移除 10202", "[Save] record 10301",
         "  10301：#01 Transfer－Transfer/Ch1/PhotoIcons  (Auto)", "State: panorama Panorama/Ch1/Study",
         "State: items none\n"});
    const size_t withdrawn = r.out.find("移除 10202");
    ASSERT_NE(withdrawn, std::string::npos);
    EXPECT_EQ(r.out.find("10202：", withdrawn), std::string::npos) << "the hint stays withdrawn";
    EXPECT_EQ(r.out.find("Cinema Start"), std::string::npos) << "the arrival cinema was played before";
    ExpectNoErrorOrWarning(r);
    EXPECT_EQ(SavedFlowRecord(),
              R"({"RecordId":{"Id":10301},"PassGroups":[],"Answers":["Flag/Ch1/AnswerA"]})");
}

// The storm radio in the Study, from the saved first step: tuned through an empty band onto the
// one with the coded signal, it is left with back and reports itself pending; the step goes on.
TEST(ChapterScriptTest, TheStudyRadioIsTunedAndLeftWithBack) {
    TarnTest::TempFolder data;
    Ran r = TarnTest::RunDemoScriptAfterStepOne("radio.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, {"  10206：#01 Puzzle－Puzzle/Keepsakes/Radio", "[Flow] Puzzle Start Puzzle/Keepsakes/Radio (from NPO/Ch1/Radio)",
                          "[Radio] band 2", "[Radio] band 2 channel 0.252: signal 0.00, noise 1.00", "[Radio] band 3",
                          "[Radio] band 3 channel 0.371: signal 0.98, noise 0.02",
                          "[Flow] Puzzle Pending Puzzle/Keepsakes/Radio", "  10206：#01 Puzzle－Puzzle/Keepsakes/Radio"});
    EXPECT_EQ(r.out.find("Puzzle End Puzzle/Keepsakes/Radio"), std::string::npos) << "the radio never completes";
    ExpectNoErrorOrWarning(r);
}

// The sketchbook in the Study's bookshelf, from the saved first step: its close-up opens from the
// shelf, the right page turns forward through every spread and no further, the left page turns
// back, and back leaves the close-up with the story where it was.
TEST(ChapterScriptTest, TheSketchbookTurnsItsPagesInItsCloseup) {
    TarnTest::TempFolder data;
    Ran r = TarnTest::RunDemoScriptAfterStepOne("sketchbook.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out, {"Closeup enter CloseUp/Ch1/Sketchbook", "[Sketchbook] Sketchbook turns to spread 2/3",
                          "[BookController] Sketchbook turns forward", "[Sketchbook] Sketchbook at spread 2/3",
                          "[Sketchbook] Sketchbook at spread 3/3",
                          "[Sketchbook] Sketchbook turns no further than spread 3/3",
                          "[BookController] Sketchbook turns back", "[Sketchbook] Sketchbook at spread 2/3",
                          "Closeup exit CloseUp/Ch1/Sketchbook"});
    EXPECT_EQ(r.out.find("[Flow] Puzzle Start"), std::string::npos) << "reading the book starts no puzzle";
    ExpectNoErrorOrWarning(r);
}

// The arrival cinema hides the bar as the story's nodes do, so the back key does not open the
// pause menu over it (nor, through the menu, the way home behind it); the cinema plays on to its
// end and the letter's talk follows.
TEST(ChapterScriptTest, TheBackKeyDuringTheCinemaOpensNoMenu) {
    TarnTest::TempFolder folder, data;
    std::string step = ScriptText("step1.txt");
    const std::string playing = "until \"[Flow] Cinema Start Cinema/Ch1/Open\" 5\n";
    const size_t at = step.find(playing);
    ASSERT_NE(at, std::string::npos);
    step.insert(at + playing.size(), "wait 1\nkey back\nwait 0.5\n");
    std::ofstream(folder.Path() / "step-back.txt") << step;
    Ran r = RunScriptAt(folder.Path() / "step-back.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    const size_t play = r.out.find("Cinema Play Cinema/Ch1/Open"), end = r.out.find("[Flow] Cinema End");
    ASSERT_NE(play, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(r.out.substr(play, end - play).find("[IngameMenu] open"), std::string::npos) << r.out;
    ExpectInOrder(r.out, {"[Flow] Cinema End Cinema/Ch1/Open", "[Flow] Talk Start Talk/Ch1/Intro"});
    ExpectNoErrorOrWarning(r);
}

// The process ends during the arrival cinema, before anything of the story was saved: the next
// start offers no game to continue, only a new one, which plays the cinema again.
TEST(ChapterScriptTest, AnEndDuringTheArrivalCinemaLeavesNothingToContinue) {
    TarnTest::TempFolder folder, data;
    std::string step = ScriptText("step1.txt");
    const size_t cut = step.find("until \"[Flow] Cinema End");
    ASSERT_NE(cut, std::string::npos);
    std::ofstream(folder.Path() / "step-cut.txt") << step.substr(0, cut);
    ASSERT_EQ(0, RunScriptAt(folder.Path() / "step-cut.txt", data).rc);
    Engine::World::Get().Reset();
    std::ofstream(folder.Path() / "again.txt")
        << "until \"[Home] pre-screen: tap to start\" 20\ntap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/StartButton\n"
           "until \"[Home] menu: New game\" 5\ntap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/Menu/NewGame\n"
           "until \"[Flow] Cinema Start Cinema/Ch1/Open\" 5\n";
    Ran r = RunScriptAt(folder.Path() / "again.txt", data);
    EXPECT_EQ(0, r.rc) << r.err;
    EXPECT_EQ(r.out.find("[Home] menu: New game, Continue"), std::string::npos) << r.out;
    ExpectInOrder(r.out, {"[Home] New game", "[Flow] Cinema Start Cinema/Ch1/Open"});
    ExpectNoErrorOrWarning(r);
}
