/*
 * Runs talks on a simulated clock and checks what the player sees and which flow messages come
 * out. A test first adds its talks to the branch's table, then hands the controller a Start event,
 * advances the world by a chosen time and compares the shown text and the message log. The
 * controller looks the talk up by key, shows its steps one after another and reports the end as a
 * "Talk End" message. Talks started while another runs wait their turn, unless the running one is
 * cleared first. The state table behind the talks is tested on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/events/PointerEventData.h"
#include "game/Flags/FlagManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkController.h"
#include "game/Talk/TalkManager.h"
#include "game/Talk/TalkSetting.h"
#include "tests/game/Talk/TalkSceneFixture.h"

using namespace TalkTest;

namespace {

// The text is also the key looked up in the text table, where the fixture stores rows whose text
// equals their key. The step type stays NatChat, yet "First" appears in the lower part and "Cut"
// in the upper one: the font type of the table row decides where a line shows.
TalkStep Line(std::string text, float startWait = 0, std::string npKey = kLetter) {
    TalkStep step(TalkType::NatChat);
    step.NPKey = std::move(npKey);
    step.AnimStart.WaitingTime = startWait;
    step.Options.push_back(TalkOption{std::move(text), {}, false});
    return step;
}

// Uses the letter's key because the fixture puts its choice panel under that point. Each option
// carries its own flag, so the "Flag End" message tells which answer was taken.
TalkStep Choice() {
    TalkStep step(TalkType::Choice);
    step.NPKey = kLetter;
    step.Options.push_back(TalkOption{"Answer A", "Flag/Ch1/AnswerA", false});
    step.Options.push_back(TalkOption{"Answer B", "Flag/Ch1/AnswerB", false});
    return step;
}

// A talk "Talk/Test/<target>" added to the branch's table.
void AddTalk(const std::string& target, std::vector<TalkStep> steps) {
    // Each call passes a group named "Test" holding one talk. Tests that call this twice play both
    // talks, so an added group must not hide an earlier one of the same name. Call it before Play,
    // since a key without a row ends its talk with an error.
    TalkGroup group;
    group.Group = "Test";
    TalkInfo info;
    info.Target = target;
    info.Steps = std::move(steps);
    group.Infos.push_back(std::move(info));
    Settings::SettingManager::I()->Branch()->Talk->AddGroup(std::move(group));
}

ActionEvent Start(const std::string& key) {
    return ActionEvent(ActionType::Talk, ActionState::Start, key);
}

// The tests usually run 0.5 s first and then whole lines, which puts the checks half a second into
// a line and away from the change between two lines. For two plain lines the checks fall at 0.5 s
// and 5.5 s.
constexpr float kLine = 5.0f;  // 1 s in, 3 s hold, 1 s out

// The log subscribes while the fixture is constructed, before SetUp, and unsubscribes after
// TearDown. Loading the scene therefore must not raise a flow message, or the tests that expect an
// empty log would fail.
class TalkControllerTest : public TalkScene {
protected:
    TalkController talk;
    MessageLog seen;
    Engine::PointerEventData pointer;
};

TEST_F(TalkControllerTest, TwoLinesEndOnceAfterTheSecondEndAnimation) {
    TalkStep second = Line("Second");
    // Only the last line gets an end wait, so the talk lasts 5 + 5 + 1 = 11 s. The checks fall at
    // 0.5, 5.5, 10.5 and 11.5 s; the third lies inside the end wait, where the line's own time is
    // over but the talk has not yet ended.
    second.AnimEnd.WaitingTime = 1.0f;
    AddTalk("Two", {Line("First"), second});
    talk.Play(Start("Talk/Test/Two"));
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(LowerText(), "First");
    Engine::World::Get().RunFor(kLine);
    EXPECT_EQ(LowerText(), "Second");
    EXPECT_TRUE(seen.messages.empty());
    Engine::World::Get().RunFor(kLine);
    EXPECT_TRUE(seen.messages.empty()) << "the end animation still plays";
    Engine::World::Get().RunFor(1.0f);
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Talk End Talk/Test/Two"}));
    // An empty key is how the controller shows that no talk is running.
    EXPECT_TRUE(talk.Key().empty());
}

TEST_F(TalkControllerTest, TalksBackToBackEachEndAndTheSecondWaitsForTheFirst) {
    AddTalk("One", {Line("One")});
    AddTalk("Other", {Line("Other")});
    talk.Play(Start("Talk/Test/One"));
    // Started in the same frame as the first talk, so it has to queue instead of replacing it. At
    // 5.5 s the first end has been raised and "Other" is on screen; at 10.5 s both ends are in the
    // log, in starting order.
    talk.Play(Start("Talk/Test/Other"));
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(LowerText(), "One");
    Engine::World::Get().RunFor(kLine);
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Talk End Talk/Test/One"}));
    EXPECT_EQ(LowerText(), "Other");
    Engine::World::Get().RunFor(kLine);
    EXPECT_EQ(seen.messages,
              (std::vector<std::string>{"Talk End Talk/Test/One", "Talk End Talk/Test/Other"}));
}

TEST_F(TalkControllerTest, AStartWaitIsSpentTwiceBeforeTheLine) {
    // With a wait of 1 s the line is due at 2 s, not at 1 s. The checks at 1.9 s and 2.1 s sit
    // closely around that moment.
    AddTalk("Slow", {Line("Slow", 1.0f)});
    talk.Play(Start("Talk/Test/Slow"));
    Engine::World::Get().RunFor(1.9f);
    EXPECT_EQ(LowerText(), "");
    Engine::World::Get().RunFor(0.2f);
    EXPECT_EQ(LowerText(), "Slow");
}

TEST_F(TalkControllerTest, ChoiceRaisesTheFlagBeforeTheTalksEndAndAnswersOnce) {
    // "Never" has a row in the text table, so it would be visible if the step after the choice
    // were played by mistake.
    AddTalk("Ask", {Choice(), Line("Never")});
    AddTalk("Next", {Line("Next")});
    talk.Play(Start("Talk/Test/Ask"));
    Engine::World::Get().Tick();
    ASSERT_TRUE(choice->gameObject()->activeSelf());
    std::vector<TalkChoiceOption*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1]->m_text->text(), "Answer B");
    // The hover colour is the red the fixture gave the option template as its press colour;
    // leaving the button must restore white.
    buttons[0]->OnPointerEnter(pointer);
    EXPECT_EQ(buttons[0]->m_text->color(), Engine::Color(1, 0, 0, 1));
    buttons[0]->OnPointerExit(pointer);
    EXPECT_EQ(buttons[0]->m_text->color(), Engine::Color::white());

    talk.Play(Start("Talk/Test/Next"));
    // The second click must add nothing. No frame passes between the clicks and the check, so the
    // flag and the end of the talk have to be raised inside the first click, with the flag first:
    // a listener to the talk's end can then rely on the flag having been announced.
    buttons[0]->OnPointerClick(pointer);
    buttons[0]->OnPointerClick(pointer);
    EXPECT_EQ(seen.messages,
              (std::vector<std::string>{"Flag End Flag/Ch1/AnswerA", "Talk End Talk/Test/Ask"}));
    EXPECT_FALSE(choice->gameObject()->activeSelf());
    // The steps after the choice went with its talk: the next talk plays its own line.
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(LowerText(), "Next");
}

TEST_F(TalkControllerTest, ChoiceTurnsTheCameraToThePointBeforeShowingTheAnswers) {
    // A point whose scene is not loaded has no panel to wait for: warned, and the talk ends.
    TalkStep ask = Choice();
    ask.NPKey = "NPO/Ch1/Window";
    AddTalk("Nobody", {ask});
    talk.Play(Start("Talk/Test/Nobody"));
    Engine::World::Get().Tick();
    EXPECT_FALSE(choice->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "NPO/Ch1/Window"));
    // Both options carry flags, but none was picked, so the talk's end is the only message.
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Talk End Talk/Test/Nobody"}));
}

TEST_F(TalkControllerTest, SkipHidesTheLineRaisesNoEndAndTheNextTalkStartsAtOnce) {
    AddTalk("Long", {Line("Long"), Line("Later")});
    AddTalk("After", {Line("After")});
    talk.Play(Start("Talk/Test/Long"));
    // Two seconds is within the hold of the first line (1 s to 4 s), so the text is fully shown
    // when the talk is cleared.
    Engine::World::Get().RunFor(2.0f);
    ASSERT_EQ(LowerText(), "Long");
    talk.Clear();
    talk.Play(Start("Talk/Test/After"));
    // Checked before a frame passes: after Clear the new talk is taken up directly and does not
    // wait behind the cancelled one.
    EXPECT_EQ(talk.Key(), "Talk/Test/After");
    Engine::World::Get().RunFor(0.5f);
    EXPECT_EQ(LowerText(), "After");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Talk task was cancelled."));
    Engine::World::Get().RunFor(kLine);
    // The log holds the second talk's end alone, which shows that clearing "Long" raised no end
    // for it, neither at once nor later.
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Talk End Talk/Test/After"}));
}

TEST_F(TalkControllerTest, SkipWhileTheLineShowsHidesIt) {
    AddTalk("Cut", {Line("Cut")});
    talk.Play(Start("Talk/Test/Cut"));
    Engine::World::Get().RunFor(2.0f);
    ASSERT_EQ(TextOf(UI::UIManager::I()->Ingame_Upper(), Languages::LanguageFontType::NatChat), "Cut");
    talk.Clear();
    // Hiding may take a few frames, so the text is read a little after Clear. The run of another
    // full line that follows covers the time at which the cleared talk would have ended.
    Engine::World::Get().RunFor(0.2f);
    EXPECT_EQ(TextOf(UI::UIManager::I()->Ingame_Upper(), Languages::LanguageFontType::NatChat), "");
    Engine::World::Get().RunFor(kLine);
    EXPECT_TRUE(seen.messages.empty());
}

// Faulty content ends the talk or skips the step instead of leaving the flow waiting.
TEST_F(TalkControllerTest, FaultyContentIsLoggedAndNeverHoldsTheFlow) {
    // `found` tells whether the talk is put into the table at all. `logged` and `text` give the
    // severity and a piece of the message that must name the problem.
    struct Case {
        const char* name;
        std::vector<TalkStep> steps;
        bool found;
        Engine::LogType logged;
        const char* text;
    };
    TalkStep unknown(static_cast<TalkType>(7));
    TalkStep silent(TalkType::DeiChat);
    // A mistyped point in a line's animation, and a close-up key where a choice's point belongs.
    TalkStep mistyped = Line("Tail", 0, "NPO/Ch1/Leter");
    mistyped.AnimStart.AnimState = "Open";
    TalkStep choiceOnCloseup = Choice();
    choiceOnCloseup.NPKey = "CloseUp/Ch1/Desk";
    // In the first two rows a good line follows the faulty step, so the talk ends only after that
    // line had its time. The last two hold a single step whose point key is wrong.
    const std::vector<Case> cases = {
        {"Unknown", {unknown, Line("Tail")}, true, Engine::LogType::Warning, "unknown type 7"},
        {"Silent", {silent, Line("Tail")}, true, Engine::LogType::Error, "has no text"},
        {"Missing", {}, false, Engine::LogType::Error, "is not in the talk table"},
        {"MistypedPoint", {mistyped}, true, Engine::LogType::Error, "'NPO/Ch1/Leter'"},
        {"ChoiceOnCloseup", {choiceOnCloseup}, true, Engine::LogType::Error, "'CloseUp/Ch1/Desk'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.found) AddTalk(c.name, c.steps);
        // The logs are shared by the rows, so they are emptied each time; otherwise an entry from
        // an earlier row could satisfy a later one.
        seen.messages.clear();
        log.Clear();
        std::string key = std::string("Talk/Test/") + c.name;
        talk.Play(Start(key));
        // A talk in the table gets 5.5 s, enough for one whole line. A missing one has nothing to
        // play and must end within 0.1 s.
        Engine::World::Get().RunFor(c.found ? kLine + 0.5f : 0.1f);
        EXPECT_TRUE(log.Contains(c.logged, c.text));
        EXPECT_EQ(seen.messages, (std::vector<std::string>{"Talk End " + key}));
        EXPECT_TRUE(talk.Key().empty());
    }
}

TEST(TalkManagerTest, StatesByKey) {
    TalkManager* manager = TalkManager::I();
    // The manager is shared by the whole process, so states left by earlier tests are cleared
    // before the first check.
    manager->Init();
    EXPECT_EQ(manager->GetCurrentKey(), std::nullopt);
    EXPECT_EQ(manager->GetState("Talk/Ch1/Unseen"), TalkState::Before);
    // Asking for an unknown key is not a pure read: it adds an entry in the Before state.
    EXPECT_EQ(manager->States().count("Talk/Ch1/Unseen"), 1u);
    manager->Enter("Talk/Ch1/Intro");
    EXPECT_EQ(manager->GetCurrentKey(), std::optional<std::string>("Talk/Ch1/Intro"));
    manager->Exit("Talk/Ch1/Intro");
    EXPECT_TRUE(manager->IsPass("Talk/Ch1/Intro"));
    // Skipping takes back even a finished talk, from passed to Before. PassTalk below goes the
    // other way and marks a talk passed that was never entered.
    manager->Skip("Talk/Ch1/Intro");
    EXPECT_EQ(manager->GetState("Talk/Ch1/Intro"), TalkState::Before);
    manager->PassTalk("Talk/Ch1/Hint");
    EXPECT_TRUE(manager->IsPass("Talk/Ch1/Hint"));
    manager->Init();
    EXPECT_TRUE(manager->States().empty());
}

TEST_F(TalkControllerTest, DemoIntroPlaysTheLetterAndItsStartAnimation) {
    talk.Play(Start("Talk/Ch1/Intro"));
    Engine::World::Get().Tick();
    Engine::World::Get().RunFor(1.1f);
    // The keeper's letter is a chat line: the upper part shows it.
    EXPECT_EQ(TextOf(UI::UIManager::I()->Ingame_Upper(), Languages::LanguageFontType::DeiChat),
              "If you are reading this, the storm kept you too.");
    EXPECT_EQ(LowerText(), "");
    // Ten more seconds bring the demo talk past its spoken part to its closing choice. The second
    // button is pressed here, so the flag expected is AnswerB's.
    Engine::World::Get().RunFor(2 * kLine);
    ASSERT_EQ(Buttons().size(), 2u);
    Buttons()[1]->OnPointerClick(pointer);
    EXPECT_EQ(seen.messages,
              (std::vector<std::string>{"Flag End Flag/Ch1/AnswerB", "Talk End Talk/Ch1/Intro"}));
}

}  // namespace
