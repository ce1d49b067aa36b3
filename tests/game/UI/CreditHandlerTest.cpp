/*
 * Plays the whole credits sequence, from pages through roll and thanks card to the completion
 * callback, against a timetable of constants counted from the start. Start opens the credits
 * through the Common root, and RunTo then moves the frames and the wall clock together to an
 * absolute time, because the sequence involves both. The tests vary what interrupts the roll and
 * whether the hot key started the credits. Along the way they check that the ending, its log lines
 * and the callback happen once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audio/BGMManager.h"
#include "audio/VixAudioManager.h"
#include "audio/VixAudioSetting.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Achievement/AchievementInfo.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Credit/CreditHandler.h"
#include "tests/game/UI/CommonUIFixture.h"

namespace {

using Tarn::UI::CreditHandler;
using Main = CreditHandler::MainState;
using Music = CreditHandler::BGMState;

// The credits of three pages at their default timings, rolled by the Common root.
class CreditHandlerTest : public TarnTest::CommonUIFixture {
protected:
    // After the opening mask fade (1 s): 1 s, then three pages of 1.5 s + 1 s in + 1 s held + 1 s out.
    static constexpr float kPagesEnd = 1 + 1 + 3 * (1.5f + 3);
    // The pages end at 1 + 1 + 3 × 4.5 = 15.5 s, so the roll starts moving at 17.5 s.
    static constexpr float kRollStart = kPagesEnd + 2;
    // Ten seconds of roll end at 27.5 s, which puts the end of the thanks card at 31.5 s. A
    // changed page timing or roll length shifts the later times with it.
    static constexpr float kRollEnd = kRollStart + kRollSeconds;
    // The mask's 1 s fade to black and the thanks card's 3 s.
    static constexpr float kThanksEnd = kRollEnd + 1 + 3;

    CreditHandlerTest() {
        // A fixed start keeps the wall clock under the test's control; RunTo then moves it on
        // together with the frames.
        Engine::Clock::SetUtcNow(Engine::DateTime(2026, 1, 1));
        auto audio = std::make_shared<Vix::VixAudioSetting>();
        // The theme's entry plays a six-second clip; the second entry has no asset.
        auto theme = std::make_shared<Vix::MusicAudioData>();
        // The key must equal m_bgmTheme in the credit template, as the second entry's key must
        // equal m_bgmSecond.
        theme->Key = "Music/Theme";
        theme->Mode = Vix::LoopMode::IntroThenLoop;
        theme->IntroAudios.push_back(std::make_shared<Engine::IntroloopAudio>());
        // One channel at 1000 samples a second with 6000 samples makes 6 s of silence. The music
        // handover is timed from this length.
        theme->IntroAudios[0]->audioClip =
            Engine::AudioClip::Create("Theme", 1, 1000, std::vector<float>(6000, 0.0f));
        auto second = std::make_shared<Vix::MusicAudioData>();
        second->Key = "Music/Second";
        audio->Music.Datas = {theme, second};
        Vix::VixAudioManager::I()->Init(audio, "English");
        auto achievements = std::make_shared<Mox::Achievement::AchievementSetting>();
        Mox::Achievement::AchievementInfo row;
        // The same key as m_creditEndAchievement in the template, so the ending finds this row to
        // unlock.
        row.Key = "Achievement/Credits";
        achievements->Infos.push_back(row);
        Mox::Achievement::AchievementManager::I()->Init(
            achievements, std::make_shared<Mox::Achievement::DummyAchievementUnlocker>(achievements.get()));
        world().Tick();
    }
    // The clock setting is global, so it is given back to the system time for whatever runs next.
    ~CreditHandlerTest() override { Engine::Clock::UseSystemTime(); }

    // The flag says whether the hot key opened the credits, which decides how they end. The
    // callback counts its calls and notes whether the credits object was still alive at that
    // moment.
    void Start(bool isHotKey) {
        common->GameOver(isHotKey, [this] {
            ++completed;
            completedWhileAlive = credit() && credit()->gameObject()->IsAlive();
        });
        // A failed ASSERT leaves Start but not the calling test, which goes on with its next line.
        ASSERT_NE(nullptr, credit());
        started = 0;
    }
    // Runs the frames and moves the wall clock with them, to `at` seconds after the start.
    void RunTo(float at) {
        // The target is an absolute time, and a time already passed runs nothing. The loop takes
        // whole steps of 0.05 s and does not go beyond the target, so it may stop up to a step
        // early; the tests therefore keep about 0.1 s away from each limit.
        while (started + 0.05f <= at) {
            world().RunFor(0.05f);
            Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(0.05));
            started += 0.05f;
        }
    }
    CreditHandler* credit() const { return common->Credit(); }
    Tarn::UI::DialogUI* dialog() const { return common->Dialog(); }
    // Also false when the achievement row cannot be found.
    bool Unlocked() const {
        const auto* row = Mox::Achievement::AchievementManager::I()->Find("Achievement/Credits");
        return row && row->IsCompleted;
    }
    // Counts log messages that contain the text, one per message however often the text occurs in
    // it. Tests use it to show that something was logged exactly once.
    size_t Lines(std::string_view text) const {
        size_t n = 0;
        for (const std::string& m : log.Messages())
            if (m.find(text) != std::string::npos) ++n;
        return n;
    }

    float started = 0;
    int completed = 0;
    bool completedWhileAlive = false;
    Engine::LogCapture log;
};

// Picture and music run on separate timetables. The theme gives way after its intro, at about 1 +
// 6 = 7 s, while the pages are still showing.
TEST_F(CreditHandlerTest, ThePagesFlipThenTheRollMovesAndTheMusicHandsOverAfterTheIntro) {
    Start(false);
    EXPECT_TRUE(credit()->gameObject()->activeSelf());
    RunTo(1.1f);
    EXPECT_EQ(Main::Team, credit()->CurrentState());
    EXPECT_TRUE(log.Contains("[Credit] Play BGM: Music/Theme"));
    RunTo(2.1f);
    EXPECT_FLOAT_EQ(6, credit()->TotalThemeSeconds());
    RunTo(6.9f);
    EXPECT_EQ(Music::Theme, credit()->MusicState());
    RunTo(7.1f);  // requested at 1 s, intro of 6 s
    EXPECT_EQ(Music::Second, credit()->MusicState());
    EXPECT_TRUE(log.Contains("[Credit] Play BGM: Music/Second"));

    // The main state is already Roll during the 2 s before the movement starts, so the state alone
    // does not tell whether the roll is moving; m_isRolling does.
    RunTo(kRollStart - 0.1f);
    EXPECT_EQ(Main::Roll, credit()->CurrentState());
    EXPECT_FALSE(credit()->m_isRolling);
    RunTo(kRollStart + 0.1f);
    EXPECT_TRUE(credit()->m_isRolling);
    EXPECT_TRUE(credit()->m_roll->gameObject()->activeSelf());
    // The position is compared with a later one, which tests the direction of movement without
    // fixing the speed.
    const float y = credit()->m_roll->position().y;
    RunTo(kRollStart + 1.2f);
    EXPECT_GT(credit()->m_roll->position().y, y);
    EXPECT_TRUE(credit()->m_skip->interactable()) << "the skip control is usable once faded in";

    RunTo(kRollEnd + 0.1f);
    EXPECT_EQ(Main::End, credit()->CurrentState());
    EXPECT_EQ(Music::Stop, credit()->MusicState());
    EXPECT_TRUE(log.Contains("[Credit] Stop BGM: Music/Theme (fade 2s)"));
    EXPECT_EQ("", Vix::BGMManager::I()->PlayingKey());
}

// The question does not pause or end anything by itself. After a cancel the roll must still be
// moving in the same state, with the skip control usable again.
TEST_F(CreditHandlerTest, CancellingTheSkipQuestionLeavesTheRollMoving) {
    Start(false);
    RunTo(kRollStart + 1.5f);
    credit()->TriggerEnd();
    EXPECT_TRUE(credit()->IsShowDialog());
    // The expected message is the text key from the template.
    EXPECT_EQ("Text/Credit/Skip", dialog()->message());
    EXPECT_FALSE(dialog()->maskShown());
    RunTo(kRollStart + 2.1f);
    dialog()->PressCancel();
    EXPECT_FALSE(credit()->IsShowDialog());
    const float y = credit()->m_roll->position().y;
    RunTo(kRollStart + 3);
    EXPECT_TRUE(credit()->m_isRolling);
    EXPECT_GT(credit()->m_roll->position().y, y);
    EXPECT_EQ(Main::Roll, credit()->CurrentState());
    EXPECT_TRUE(credit()->m_skip->interactable());
    EXPECT_FALSE(dialog()->gameObject()->activeSelf());
}

TEST_F(CreditHandlerTest, ConfirmingTheSkipEndsAtOnceAndTheEndingRunsOnce) {
    Start(false);
    RunTo(kRollStart + 1.5f);
    credit()->TriggerEnd();
    RunTo(kRollStart + 2.1f);
    dialog()->PressConfirm();
    EXPECT_EQ(Main::End, credit()->CurrentState());
    EXPECT_EQ(Music::Stop, credit()->MusicState());
    EXPECT_FALSE(credit()->m_isRolling) << "the roll stops with the skip";
    // Remembered to prove that the roll stays exactly where the skip stopped it.
    const float y = credit()->m_roll->position().y;
    const float confirmed = started;
    RunTo(confirmed + 5);  // the ending runs: 1 s to black, 3 s of thanks, 2 s before home
    EXPECT_EQ(y, credit()->m_roll->position().y);
    EXPECT_FALSE(credit()->m_skip->gameObject()->activeSelf()) << "the skip control faded out once";
    EXPECT_EQ(0, completed);
    // 1 s to black, 3 s of thanks and 2 s of waiting make 6 s, so the callback has run by 6.2 s
    // but not by 5 s.
    RunTo(confirmed + 6.2f);
    EXPECT_EQ(1, completed);
    EXPECT_TRUE(Unlocked());
    // The skip was confirmed at about 19.6 s and this runs to 28.5 s, past the natural end at 27.5
    // s. The counts of one below show that the ending does not start a second time there.
    RunTo(kRollEnd + 1);  // where the markers would have met
    EXPECT_EQ(1u, Lines("[Credit] Stop BGM:"));
    EXPECT_EQ(1u, Lines("[Credit] the end"));
    EXPECT_EQ(1, completed);
}

TEST_F(CreditHandlerTest, TheRollEndingWhileTheQuestionIsOpenHidesIt) {
    Start(false);
    // The question opens 0.3 s before the natural end, so the roll finishes with no answer given.
    // The ending must close the dialog itself.
    RunTo(kRollEnd - 0.3f);
    credit()->TriggerEnd();
    RunTo(kRollEnd + 0.1f);
    EXPECT_EQ(Main::End, credit()->CurrentState());
    RunTo(kRollEnd + 0.7f);
    EXPECT_FALSE(dialog()->gameObject()->activeSelf());
}

// The wait ends at 31.5 + 2 = 33.5 s, so the checks stand at about 33.4 s and 33.6 s. Until then
// the achievement is locked, the callback has not run and the mask is still up.
TEST_F(CreditHandlerTest, WithoutTheHotKeyTheAchievementComesTwoSecondsAfterTheThanks) {
    Start(false);
    RunTo(kThanksEnd + 1.9f);
    EXPECT_FALSE(Unlocked());
    EXPECT_EQ(0, completed);
    EXPECT_TRUE(credit()->m_mask->IsActive());
    RunTo(kThanksEnd + 2.1f);
    EXPECT_TRUE(Unlocked());
    EXPECT_EQ(1, completed);
    EXPECT_TRUE(completedWhileAlive) << "the completion runs before the credits are destroyed";
    EXPECT_TRUE(log.Contains("# 資源管理 => 釋放: Credits"));
    // The release is logged before the object is gone; the root's pointer and the child count are
    // settled one frame later.
    world().Tick();
    EXPECT_EQ(nullptr, credit());
    EXPECT_EQ(0u, common->m_rootCredit->transform()->childCount());
}

TEST_F(CreditHandlerTest, ASecondGameOverWhileTheCreditsRollIsIgnored) {
    Start(false);
    int second = 0;
    // The second request must neither load another copy, hence the single child, nor keep its
    // callback, so the counter for it stays at 0 to the end.
    common->GameOver(false, [&] { ++second; });
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "the credits are already rolling"));
    EXPECT_EQ(1u, common->m_rootCredit->transform()->childCount());
    RunTo(kThanksEnd + 2.1f);
    EXPECT_EQ(1, completed);
    EXPECT_EQ(0, second);
}

// With the hot key the mask takes 1 s to fade out after the thanks card, from 31.5 s to 32.5 s.
// The callback follows without the 2 s wait, and the achievement stays locked.
TEST_F(CreditHandlerTest, WithTheHotKeyTheMaskFadesBackOutAndNoAchievement) {
    Start(true);
    RunTo(kThanksEnd + 0.5f);
    EXPECT_TRUE(credit()->m_mask->IsTweening());
    RunTo(kThanksEnd + 1.1f);
    EXPECT_EQ(1, completed);
    EXPECT_FALSE(Unlocked());
}

}  // namespace
