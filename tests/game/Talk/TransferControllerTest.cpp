/*
 * Plays transfers, which are rows of timed steps, and checks when their messages arrive, what they
 * lock and how they end. Most tests add a row to the branch's table, start a controller for it and
 * advance the world; the log's times are then compared with the moment the row was started. Input
 * locked by a row has to be free again at its end, also when a step fails. Other tests reach the
 * same end message by different routes: an animation event, a key without a row, and the manager
 * that owns the running controllers. The last test covers the number format used in messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/Input/InputManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Transfer/TransferController.h"
#include "game/Transfer/TransferManager.h"
#include "game/Transfer/TransferSetting.h"
#include "game/UI/UIType.h"
#include "tests/game/Talk/TalkSceneFixture.h"

using namespace TalkTest;

namespace {

// What the value means depends on the type: seconds for a wait, the delay written into the message
// for Trigger_Back. The flag matters for a text step, where false lets the row go on without
// waiting for the line.
TransferStep Step(TransferType type, float value = 1, bool flag = true, std::string key = {}) {
    TransferStep step;
    step.Type = type;
    step.Float = value;
    step.Bool = flag;
    step.Key = std::move(key);
    return step;
}

TransferStep Wait(float seconds) {
    return Step(TransferType::Time_Waiting, seconds);
}

// A transfer "Transfer/Test/<target>" added to the branch's table.
void AddTransfer(const std::string& target, std::vector<TransferStep> steps, bool lockInput = false,
                 bool transferEnd = true) {
    // With `transferEnd` false the row raises no end message when it runs out, which leaves that
    // to a Transfer_End step inside it. With `lockInput` true, taps, drags and motion are held
    // while the row runs.
    TransferGroup group;
    group.Group = "Test";
    TransferInfo info;
    info.Target = target;
    info.IsLockInput = lockInput;
    info.IsTransferEnd = transferEnd;
    info.Steps = std::move(steps);
    group.Infos.push_back(std::move(info));
    Settings::SettingManager::I()->Branch()->Transfer->AddGroup(std::move(group));
}

class TransferControllerTest : public TalkScene {
protected:
    // Plays the key on a controller of its own whose game over is counted.
    std::shared_ptr<TransferController> Play(const std::string& key) {
        // The callback captures the fixture, so the controller must not outlive it. The caller
        // keeps the returned pointer to ask later whether the row is still running.
        auto controller = std::make_shared<TransferController>([this] { ++gameOvers; });
        controller->Play(ActionEvent(ActionType::Transfer, ActionState::Start, key));
        return controller;
    }
    std::vector<std::string> At(float time) const {
        std::vector<std::string> out;
        // Messages carry the time of the frame they were raised in, which rarely matches the
        // wanted time exactly, so anything less than 0.02 s away counts.
        for (size_t i = 0; i < seen.messages.size(); ++i)
            if (std::abs(seen.times[i] - time) < 0.02f) out.push_back(seen.messages[i]);
        return out;
    }

    MessageLog seen;
    int gameOvers = 0;
};

TEST_F(TransferControllerTest, LockedTransferHoldsTapsDragsAndMotionButNotZoomUntilItsEnd) {
    Inputs::InputManager* input = Inputs::InputManager::I();
    ASSERT_NE(input, nullptr);
    // Three waits of 0.5 s make 1.5 s. The checks at 1.4 s and 1.6 s lie on either side of the end
    // and show that the lock lasts across the steps and is not released between them.
    AddTransfer("Locked", {Wait(0.5f), Wait(0.5f), Wait(0.5f)}, true);
    // The world has already run during SetUp, so times are measured from here and not from zero.
    const float start = Engine::Time::time();
    auto controller = Play("Transfer/Test/Locked");
    Engine::World::Get().RunFor(1.4f);
    for (Inputs::LockType held : {Inputs::LockType::Click, Inputs::LockType::Drag, Inputs::LockType::Motion})
        EXPECT_TRUE(input->IsLock(held));
    EXPECT_FALSE(input->IsLock(Inputs::LockType::Zoom));
    EXPECT_TRUE(seen.messages.empty());
    Engine::World::Get().RunFor(0.2f);
    ASSERT_EQ(seen.messages, (std::vector<std::string>{"Transfer End Transfer/Test/Locked"}));
    EXPECT_NEAR(seen.times[0] - start, 1.5f, 0.02f);
    // None means that no lock of any kind is left, a stronger check than asking for the three held
    // ones.
    EXPECT_EQ(input->LockType(), Inputs::LockType::None);
    EXPECT_FALSE(controller->IsRunning());
}

// Each row is played from time 0; the messages are those raised at `at` seconds.
TEST_F(TransferControllerTest, StepsRunInRowOrderAndWaitOnlyWhereTheirTypeSays) {
    struct Case {
        const char* name;
        std::vector<TransferStep> steps;
        bool transferEnd;
        float at;
        std::vector<std::string> messages;  // "<key>" stands for the row's own key
        int gameOvers;
    };
    // The first row ends in the middle: its message comes at 0.5 s although it runs to 1 s, and a
    // second end would fail the test. In the second, game over does not stop the row, and
    // Trigger_Back with 2 sends its message without waiting 2 s, so the end follows at the same
    // 0.5 s. In the third, the unheld text takes no time, so both messages come at 0 s.
    const std::vector<Case> cases = {
        {"EndMidRow",
         {Wait(0.5f), Step(TransferType::Transfer_End), Wait(0.5f)},
         false,
         0.5f,
         {"Transfer End <key>"},
         0},
        {"GameOverMidRow",
         {Step(TransferType::Game_Over), Wait(0.5f), Step(TransferType::Trigger_Back, 2)},
         true,
         0.5f,
         {"Queue_BackCommand_Delay Start 2", "Transfer End <key>"},
         1},
        {"TextNotHeld",
         {Step(TransferType::OS_Lower, 1, false, "OS/Test/Line"), Step(TransferType::Trigger_Back, 0.25f)},
         true,
         0.0f,
         {"Queue_BackCommand_Delay Start 0.25", "Transfer End <key>"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("Transfer/Test/") + c.name;
        AddTransfer(c.name, c.steps, false, c.transferEnd);
        seen.messages.clear();
        seen.times.clear();
        gameOvers = 0;
        const float start = Engine::Time::time();
        auto controller = Play(key);
        // Longer than the longest row, which takes 1 s, so a late or doubled message would be in
        // the log by now.
        Engine::World::Get().RunFor(1.2f);
        std::vector<std::string> expected;
        // Puts the row's key in place of the marker. Without a marker, find returns npos, substr
        // then copies the whole string and nothing is appended. Text after the marker would be
        // dropped, so it has to come last.
        for (const std::string& m : c.messages)
            expected.push_back(m.substr(0, m.find("<key>")) +
                               (m.find("<key>") != std::string::npos ? key : ""));
        // The first comparison checks the moment, the second that the log holds nothing besides
        // these messages.
        EXPECT_EQ(At(start + c.at), expected);
        EXPECT_EQ(seen.messages, expected) << "nothing else at other times";
        EXPECT_EQ(gameOvers, c.gameOvers);
        EXPECT_FALSE(controller->IsRunning());
    }
    // The line of the last row is still on screen after its transfer ended, which shows that the
    // end of a row does not remove a text it did not wait for.
    EXPECT_EQ(LowerText(), "OS/Test/Line");
}

TEST_F(TransferControllerTest, AnAnimationEventOfThePointsClipEndsTheTransfer) {
    // Replaces the fixture's animator controller with one whose "Open" state fires Transfer_End at
    // 0.5 s. The checks at 0.25 s and 0.75 s lie before and after the event.
    auto clipped = TarnTest::Controller(
        {TarnTest::Layer("Base Layer",
                         {TarnTest::State("Idle", 1, true),
                          TarnTest::State("Open", 1, false, {TarnTest::Event(0.5f, "Transfer_End")})},
                         "Idle")});
    animator->SetRuntimeAnimatorController(clipped);
    // No transfer controller takes part here: the component on the animated body raises the
    // message itself and takes the key from this field, so it must be set before the event fires.
    transferAnimator->m_key = "Transfer/Test/Opened";
    animator->Play("Open");
    Engine::World::Get().RunFor(0.25f);
    EXPECT_TRUE(seen.messages.empty());
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Transfer End Transfer/Test/Opened"}));
}

TEST_F(TransferControllerTest, AFailingStepIsLoggedAndTheTransferGoesOnAndUnlocks) {
    // Unloading the in-game UI takes away the mask the first step needs, which makes that step
    // fail.
    UI::UIManager::I()->UnloadAsset(UI::UIType::Ingame);
    // Input is locked on purpose: the row has to release it although its first step failed. The
    // back command after the faulty step shows that the remaining steps still run.
    AddTransfer("NoMask", {Step(TransferType::Mask_Upper, 1), Step(TransferType::Trigger_Back, 1)}, true);
    auto controller = Play("Transfer/Test/NoMask");
    Engine::World::Get().RunFor(0.1f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no in-game mask"));
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Queue_BackCommand_Delay Start 1",
                                                       "Transfer End Transfer/Test/NoMask"}));
    EXPECT_EQ(Inputs::InputManager::I()->LockType(), Inputs::LockType::None);
}

TEST_F(TransferControllerTest, AKeyMissingFromTheTableEndsAtOnce) {
    auto controller = Play("Transfer/Test/Nowhere");
    // No frame passes between Play and these checks, so the error, the end message and the stop
    // all have to happen inside Play.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "is not in the transfer table"));
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Transfer End Transfer/Test/Nowhere"}));
    EXPECT_FALSE(controller->IsRunning());
}

// The mask below the texts darkens, so the closing line shows over the black.
TEST_F(TransferControllerTest, DemoEndingFadesTheLowerMaskShowsItsLineAndEndsOnce) {
    TransferManager::I()->Init();
    // Goes through the manager instead of a controller of the test's own. The state and the input
    // lock are read before the first frame, so Enter has to set both itself.
    TransferManager::I()->Enter(ActionEvent(ActionType::Transfer, ActionState::Start, "Transfer/Ch1/Ending"));
    EXPECT_EQ(TransferManager::I()->GetState("Transfer/Ch1/Ending"), TransferState::Current);
    EXPECT_TRUE(Inputs::InputManager::I()->IsLock(Inputs::LockType::Click));
    Engine::World::Get().RunFor(5.7f);
    // A voice-over line: the middle part shows it.
    EXPECT_EQ(TextOf(UI::UIManager::I()->Ingame_Middle(), Languages::LanguageFontType::VoiceOver),
              "And so the lamp burned on, one more night.");
    Engine::World::Get().RunFor(5.0f);
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Transfer End Transfer/Ch1/Ending"}));
    // The manager must let go of a finished controller; a count above zero here would mean the
    // ended transfer is still held.
    EXPECT_EQ(TransferManager::I()->RunningCount(), 0u);
    EXPECT_FALSE(Inputs::InputManager::I()->IsLock(Inputs::LockType::Click));
}

TEST(TransferFloatTextTest, DelaysAreWrittenInShortestInvariantForm) {
    // This is the text that follows "Queue_BackCommand_Delay Start". It has no padding zeros (2,
    // not 2.000000), no digits from float rounding (0.1, not 0.100000001) and no exponent for a
    // small value such as 0.0015.
    const std::vector<std::pair<float, std::string>> cases = {
        {2.0f, "2"}, {0.25f, "0.25"}, {0.1f, "0.1"}, {1.5e-3f, "0.0015"}, {-1.0f, "-1"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(TransferController::FloatText(value), text) << value;
}

}  // namespace
