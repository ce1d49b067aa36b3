// The home menu on the demo pack, played on the stepped clock: the title pre-screen, new game,
// continue and a chosen chapter, the collection button, the pages and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Outgame/AboutUsController.h"
#include "game/UI/Outgame/HomeAreaChanger.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "tests/game/UI/Outgame/HomeFixture.h"

namespace {

using namespace Tarn;
using TarnTest::HomeFixture;

// Plays the home menu by pressing its buttons on the stepped clock and checks what follows in the
// log, the shown objects, their colours and their positions. Most tests boot through the
// pre-screen to the menu, press one button and run the clock just short of or just past a fade. A
// record has to be stored before the boot for the menu to open with it. Sounds come in through one
// listener shared by the whole audio manager, which the fixture sets on request and takes away on
// teardown.
class HomeMenuTest : public HomeFixture {
protected:
    // The listener holds this fixture's pointer, so it must go before the fixture does. Restart
    // also runs this override, so a test that restarts has to call HearSounds again to keep
    // listening.
    void TearDown() override {
        Vix::VixAudioManager::SetListener(nullptr);
        HomeFixture::TearDown();
    }
    // The sound keys played one-shot from now on.
    void HearSounds() {
        // Instructions whose operation does not contain OneShot are dropped, so loops or stops do
        // not count as heard. Keys are added in the order played, and repeats are kept.
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& a) {
            if (a.Operation.find("OneShot") != std::string::npos) m_sounds.push_back(a.Key);
        });
    }
    bool Heard(const std::string& key) const { return std::count(m_sounds.begin(), m_sounds.end(), key) > 0; }
    static UI::DialogUI* Dialog() { return UI::UIManager::I()->Dialog(); }
    // The dialog may not exist yet, for instance before the boot; that counts as not shown.
    static bool DialogShown() { return Dialog() && Dialog()->isActiveAndEnabled(); }

    std::vector<std::string> m_sounds;
};

TEST_F(HomeMenuTest, TheStartButtonComesOnlyAfterTheMaskAndTheLabelHaveFaded) {
    HearSounds();
    Boot();
    Run(3.4f);  // 3.9 s: the black mask is still fading
    EXPECT_FALSE(Shown(Display()->m_startBtn.get()));
    EXPECT_FALSE(Logged("[Home] pre-screen: tap to start"));
    Run(0.7f);  // 4.6 s: mask (2 s after 2 s) and label (0.5 s) done
    EXPECT_TRUE(Shown(Display()->m_startBtn.get()));
    EXPECT_FLOAT_EQ(Display()->m_anywhereText->color().a, 1.0f);
    EXPECT_FALSE(Home()->IsMenuShown());

    Display()->m_startBtn->Press();
    // Counted rather than merely heard, so a sound played twice for one tap fails.
    EXPECT_EQ(std::count(m_sounds.begin(), m_sounds.end(), "SFX/UI/PressAnywhere"), 1);
    ASSERT_TRUE(RunUntil([] { return Home()->IsMenuShown(); }, 4.0f));
    EXPECT_FALSE(Shown(Display()->m_startBtn.get()));
    EXPECT_TRUE(Home()->EnableDPadSelect());
}

// No record is stored here, so the game makes its fresh one in chapter 1. That must count as no
// record: Continue is hidden and also missing from the button list that the d-pad count is
// compared with.
TEST_F(HomeMenuTest, AStepOneRecordWithoutPassedGroupsIsNoRecord) {
    ASSERT_TRUE(BootToMenu());
    EXPECT_TRUE(Home()->HasNoRecord());
    EXPECT_FALSE(Shown(Display()->m_continue.get()));
    const std::vector<Engine::Button*> buttons = Display()->MenuButtons();
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), Display()->m_continue.get()), buttons.end());
    // The d-pad binds the shown buttons, New game first.
    ASSERT_NE(Home()->DPadSelect(), nullptr);
    EXPECT_EQ(Home()->DPadSelect()->Count(), buttons.size());
    // Every shown button slid in to its place with its label (the last one's slide ends 0.6 s
    // after it started).
    Run(0.6f);
    for (Engine::Button* b : buttons) {
        EXPECT_NEAR(b->transform()->localPosition().x, 0, 0.01f) << b->gameObject()->name();
        EXPECT_FLOAT_EQ(b->GetComponentInChildren<Engine::Text>(true)->color().a, 1.0f);
    }

    Display()->m_newGame->Press();
    // There is no saved game to lose, so the press goes straight to the white fade without a
    // question.
    EXPECT_FALSE(DialogShown());
    Run(2.4f);
    // The start must wait for the 2.5 s fade: nothing is logged at 2.4 s, and the line is there at
    // 2.6 s.
    EXPECT_FALSE(Logged("[Start-up] StartNewGame"));
    Run(0.2f);  // the 2.5 s white fade has ended
    EXPECT_TRUE(Logged("[Start-up] StartNewGame(Ch1)"));
}

TEST_F(HomeMenuTest, WithARecordNewGameAsksFirst) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        // The restart comes before the record is stored, as it resets the world, and the record
        // before the boot, as the menu picks its buttons from it. The new log keeps one round's
        // lines out of the other's checks.
        Restart();
        StoreRecord(10201);
        ASSERT_TRUE(BootToMenu());
        EXPECT_TRUE(Shown(Display()->m_continue.get()));
        EXPECT_TRUE(Logged("[Home] menu: New game, Continue"));
        Display()->m_newGame->Press();
        Run(0.6f);
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(Dialog()->message(), "Start a new game? The saved game will be replaced.");
        if (confirm)
            Dialog()->PressConfirm();
        else
            Dialog()->PressCancel();
        // Longer than the 2.5 s fade, so a start that wrongly followed a cancel would have been
        // logged by now.
        Run(3.0f);
        EXPECT_EQ(Logged("[Start-up] StartNewGame(Ch1)"), confirm);
        if (!confirm) {
            EXPECT_TRUE(Home()->IsMenuShown());
        }
    }
}

// The button shows when the record has reached the flow id 10301 or the stored flag is set. 10300
// falls one short, 10301 itself is enough, and 10101 is far below but has the flag.
TEST_F(HomeMenuTest, TheCollectionButtonFollowsTheCameraTutorialFlowIdOrTheStoredFlag) {
    ASSERT_TRUE(BootToMenu());
    UI::HomeDisplay* display = Display();
    // The table's ids are chosen around this value, so another id in the pack must stop the test
    // here rather than fail its cases.
    ASSERT_EQ(display->m_cameraTutorialFlowId, 10301);
    struct Case {
        int32_t record;
        bool unlocked;
        bool shown;
    };
    for (const Case c : {Case{10301, false, true}, Case{10300, false, false}, Case{10101, true, true},
                         Case{10401, false, true}}) {
        SCOPED_TRACE(c.record);
        Common::DeviceCacher::SetFlowData(
            Branchs::Branch::Production,
            std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(c.record)));
        Common::DeviceCacher::DeviceData().IsCollectionUnlock = c.unlocked;
        // Run again on the same menu each time, so the second case also checks that a button
        // already shown is hidden again.
        display->InitCollectionButton();
        EXPECT_EQ(Shown(display->m_collection.get()), c.shown);
    }
}

TEST_F(HomeMenuTest, TheCollectionButtonOpensThePhotoCollectionWhereTheMenuStands) {
    StoreRecord(10301);
    ASSERT_TRUE(BootToMenu());
    ASSERT_TRUE(Shown(Display()->m_collection.get()));
    // The position is copied before the press, as the transform may change afterwards.
    const Engine::Vector3 root = Outgame()->m_root->localPosition();
    Display()->m_collection->Press();
    EXPECT_TRUE(Logged("[PhotoCollectionUI] Show"));
    Run(0.5f);
    EXPECT_EQ(Outgame()->m_root->localPosition().x, root.x) << "the home page does not move";
}

TEST_F(HomeMenuTest, BackAtHomeAsksToQuitAndOnAPageReturnsToTheMenu) {
    ASSERT_TRUE(BootToMenu());
    Escape();
    Run(0.6f);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog()->message(), "Leave the game?");
    // A back on the question cancels it, and only that: no new question follows.
    Run(0.5f);  // past the back key's throttle
    Escape();
    Run(1.2f);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(Logged("離開遊戲"));

    UI::OutgameUI* outgame = Outgame();
    UI::AboutUsController* about = outgame->m_aboutUs.get();
    Display()->m_aboutUs->Press();
    // The menu counts as left as soon as the page is pressed, well before the move to it ends.
    EXPECT_FALSE(Home()->IsMenuShown());
    Run(1.6f);
    EXPECT_TRUE(Shown(about));
    EXPECT_EQ(Inputs::BackManager::I()->Peek(), about);
    EXPECT_TRUE(outgame->ShowBackBtn());
    // The page is brought into view by moving the root the opposite way by the page's own offset,
    // so the two x values cancel out.
    EXPECT_NEAR(outgame->m_root->localPosition().x, -about->transform()->localPosition().x, 0.5f);
    EXPECT_EQ(outgame->m_areaChanger->Current(), UI::HomeArea::About);
    // The menu's images faded out on leaving.
    Engine::Image* newGameImage = Display()->m_newGame->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(newGameImage->color().a, 0.0f);

    Escape();
    Run(0.75f);  // half the 1.5 s return
    // Halfway the root must lie strictly between the two resting places. A jump to the menu or a
    // root that has not moved yet fails one of the two checks below.
    const float halfway = outgame->m_root->localPosition().x;
    EXPECT_GT(halfway, outgame->InitLocalPos().x);
    EXPECT_LT(halfway, -about->transform()->localPosition().x);
    EXPECT_FALSE(DialogShown()) << "a back on a page asks nothing";
    ASSERT_TRUE(RunUntil([] { return Home()->IsMenuShown(); }, 4.0f));
    EXPECT_NEAR(outgame->m_root->localPosition().x, outgame->InitLocalPos().x, 0.01f);
    EXPECT_FALSE(Shown(about));
    EXPECT_FALSE(outgame->ShowBackBtn());
    EXPECT_EQ(outgame->m_areaChanger->Current(), UI::HomeArea::Menu);
    // Back from a page the menu was hidden when it entered again: the buttons stayed in place,
    // their labels came back and the images faded on leaving stay faded.
    EXPECT_NEAR(Display()->m_newGame->transform()->localPosition().x, 0, 0.01f);
    EXPECT_FLOAT_EQ(Display()->m_newGame->GetComponentInChildren<Engine::Text>(true)->color().a, 1.0f);
    EXPECT_FLOAT_EQ(newGameImage->color().a, 0.0f);
}

// Calls the handler directly, without the chapter page. The listener is set after the menu is
// reached, so the tap on the start button is not among the sounds.
TEST_F(HomeMenuTest, AChosenChapterPlaysTheEnterSoundBlursAndPlaysTheChapterTimeline) {
    ASSERT_TRUE(BootToMenu());
    HearSounds();
    UI::PopupUIHandler* popups = UI::UIManager::I()->PopupUIController();
    ASSERT_NE(popups, nullptr);
    Outgame()->HandleChapterSelected(Common::Chapter::Ch1);
    EXPECT_TRUE(Heard("SFX/UI/EnterChapter"));
    EXPECT_TRUE(Heard("SFX/UI/HomeShutter"));
    EXPECT_EQ(Display()->m_timelineAnimate->playableAsset, Display()->m_chapterEnterTimeline);
    EXPECT_TRUE(Display()->m_timelineAnimate->IsPlaying());
    Run(0.1f);
    // One popup is open 0.1 s after the choice; the same look in the Continue test must find none.
    EXPECT_EQ(popups->Count(), 1) << "the blurred backdrop for the chapter";
    Run(2.5f);
    EXPECT_TRUE(Logged("[Start-up] StartNewGame(Ch1)"));
}

// Continue differs from a chosen chapter in its timeline, the missing popup and the call at the
// end. The log search is by substring, but StartGame is not part of StartNewGame, so the two lines
// cannot be mistaken for each other.
TEST_F(HomeMenuTest, ContinuePlaysTheMainMenuTimelineWithoutBlur) {
    StoreRecord(10201);
    ASSERT_TRUE(BootToMenu());
    UI::PopupUIHandler* popups = UI::UIManager::I()->PopupUIController();
    Display()->m_continue->Press();
    EXPECT_EQ(Display()->m_timelineAnimate->playableAsset, Display()->m_mainmenuEnterTimeline);
    Run(0.1f);
    EXPECT_EQ(popups->Count(), 0);
    Run(2.5f);
    EXPECT_TRUE(Logged("[Start-up] StartGame"));
    EXPECT_FALSE(Logged("[Start-up] StartNewGame"));
}

TEST_F(HomeMenuTest, TheVersionLabelIsEmptyInANoTextBuild) {
    Common::BuildSetting* build = Settings::SettingManager::I()->Game()->Debugger->BuildSetting.get();
    ASSERT_NE(build, nullptr);
    for (Common::BuildEnvironment env :
         {Common::BuildEnvironment::Develop, Common::BuildEnvironment::NoText}) {
        SCOPED_TRACE(static_cast<int>(env));
        Restart();
        // Restart loads the startup settings again, so the pointer from before it must not be
        // used. The environment is set before the boot, because the label gets its text while the
        // game comes up.
        build = Settings::SettingManager::I()->Game()->Debugger->BuildSetting.get();
        build->Environment = env;
        Boot();
        ASSERT_NE(Outgame()->VersionText(), nullptr);
        // Compares two truth values, so the label must have text in the one build and none in the
        // other.
        EXPECT_EQ(Outgame()->VersionText()->text().empty(), env == Common::BuildEnvironment::NoText)
            << Outgame()->VersionText()->text();
    }
}

}  // namespace
