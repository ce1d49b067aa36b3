/*
 * Checks which of a handler's child groups is visible once puzzle, talk and flag states have been
 * set through their managers. The fixture builds one handler with six child groups. Each test then
 * adds chapter entries made of ordered steps, moves the manager state, calls Show and reads back
 * the active groups by name. InitActiveGroup runs after the children are attached, because it
 * gathers them. The managers are shared, so within a test a later Show sees the state left by
 * earlier calls unless it is set again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Common/Active/ActiveGroup.h"
#include "game/Common/Active/ActiveHandlerBase.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/NPLayout.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Talk/TalkManager.h"
#include "tests/FreshWorld.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace Tarn;
using Common::ActiveGroup;
using Common::ActiveHandlerBase;
using Common::ActiveInfo;
using Common::ActiveStep;
using Common::ActiveType;
using Common::Chapter;
using Puzzles::PuzzleState;

namespace {

const char* kP = "Puzzle/Ch1/Lock";
const char* kT = "Talk/Ch1/Letter";
const char* kF = "Flag/Ch1/DrawerOpened";

class ActiveHandlerBaseTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        ASSERT_NE(FlowTest::LoadDemo(), nullptr);
        root = Engine::GameObject::Create("handler");
        handler = root->AddComponent<ActiveHandlerBase>();
        for (const char* name : {"Default", "P.Current", "P.After", "T.Current", "T.After", "F.Current"}) {
            Engine::GameObject* child = Engine::GameObject::Create(name);
            child->transform()->SetParent(root->transform());
            groups.push_back(child->AddComponent<ActiveGroup>());
        }
        groups.back()->gameObject()->SetActive(false);  // inactive groups are collected too
        handler->InitActiveGroup();
    }
    // Returns null when no group has the name. SetUp creates no "F.After", so a flag step built by
    // Step gets an empty After reference, while the P and T steps have both groups.
    ActiveGroup* Group(const std::string& name) {
        for (ActiveGroup* g : groups)
            if (g->gameObject()->name() == name) return g;
        return nullptr;
    }
    ActiveStep Step(ActiveType type, const char* key, const std::string& prefix) {
        ActiveStep step;
        step.Target.Type = type;
        step.Target.Key = key;
        step.Current = Engine::Ref<ActiveGroup>(Group(prefix + ".Current"));
        step.After = Engine::Ref<ActiveGroup>(Group(prefix + ".After"));
        return step;
    }
    // Entries are appended, so a test that wants only its new entry has to clear Checkers() first.
    // Each entry shares the same Default group.
    void Entry(Chapter chapter, std::vector<ActiveStep> steps) {
        ActiveInfo info;
        info.Chapter = chapter;
        info.Default = Engine::Ref<ActiveGroup>(Group("Default"));
        info.Steps = std::move(steps);
        handler->Checkers().push_back(std::move(info));
    }
    // The names of the visible groups.
    std::vector<std::string> Shown() const {
        // Reads activeSelf, the group's own switch, so the result does not change when the
        // handler's object above it is switched off. The Show(false) checks depend on this.
        std::vector<std::string> names;
        for (ActiveGroup* g : groups)
            if (g->gameObject()->activeSelf()) names.push_back(g->gameObject()->name());
        return names;
    }
    Engine::GameObject* root = nullptr;
    ActiveHandlerBase* handler = nullptr;
    std::vector<ActiveGroup*> groups;
};

TEST_F(ActiveHandlerBaseTest, PuzzleThenTalkFollowsBothStates) {
    // The order of the steps matters: the talk step counts only once the puzzle before it is done.
    // With the puzzle at After and the talk at Before, the walk keeps P.After; with the talk at
    // Current it moves on to T.Current.
    Entry(Chapter::Ch1, {Step(ActiveType::Puzzle, kP, "P"), Step(ActiveType::Talk, kT, "T")});
    // The layout sits on the handler's own object, and after each Show its LastState has to equal
    // the puzzle's state in the manager, Skip included.
    auto* layout = root->AddComponent<NPLayout>();
    ASSERT_EQ(6u, handler->ActiveGroups().size());
    // The key is looked up within one chapter's entry: the talk key belongs to the Ch1 entry, and
    // Ch2 has no entry, so the same key gives false there.
    EXPECT_TRUE(handler->IsTargetStep(Chapter::Ch1, kT));
    EXPECT_FALSE(handler->IsTargetStep(Chapter::Ch2, kT));
    struct Case {
        PuzzleState puzzle;
        TalkState talk;
        const char* shown;
    };
    const Case cases[] = {
        {PuzzleState::Before, TalkState::Before, "Default"},
        {PuzzleState::Current, TalkState::Before, "P.Current"},
        {PuzzleState::After, TalkState::Before, "P.After"},
        {PuzzleState::After, TalkState::Current, "T.Current"},
        {PuzzleState::After, TalkState::After, "T.After"},
        // A skipped puzzle is passed over: nothing done yet, so the default shows.
        {PuzzleState::Skip, TalkState::Before, "Default"},
    };
    for (const Case& c : cases) {
        // Every row starts by resetting both managers, so no state leaks from the row before.
        // Init(false) leaves the puzzle to be moved by the calls below.
        Puzzles::PuzzleManager::I()->Init(false);
        if (c.puzzle == PuzzleState::Current) Puzzles::PuzzleManager::I()->CurrentPuzzle(kP);
        if (c.puzzle == PuzzleState::After) Puzzles::PuzzleManager::I()->PassPuzzle(kP);
        if (c.puzzle == PuzzleState::Skip) {
            Puzzles::PuzzleManager::I()->CurrentPuzzle(kP);
            Puzzles::PuzzleManager::I()->SkipPuzzle(kP);
        }
        // Before is a state of its own, set up by Init(true), and differs from a puzzle that was
        // never set. Both end in the default group here.
        if (c.puzzle == PuzzleState::Before) Puzzles::PuzzleManager::I()->Init(true);
        TalkManager::I()->Init();
        if (c.talk == TalkState::Current) TalkManager::I()->Enter(kT);
        if (c.talk == TalkState::After) TalkManager::I()->Exit(kT);
        handler->Show(true, Chapter::Ch1);
        EXPECT_EQ(std::vector<std::string>{c.shown}, Shown()) << c.shown;
        EXPECT_EQ(Puzzles::PuzzleManager::I()->GetState(kP), layout->LastState()) << c.shown;
    }
}

TEST_F(ActiveHandlerBaseTest, SkippedPuzzleKeepsThePreviousDoneStepAndFalseFlagWins) {
    // The talk comes first and is done, the puzzle after it is skipped. The skipped step neither
    // shows a group of its own nor undoes the earlier result, so T.After stays.
    Entry(Chapter::Unknown, {Step(ActiveType::Talk, kT, "T"), Step(ActiveType::Puzzle, kP, "P")});
    TalkManager::I()->Exit(kT);
    Puzzles::PuzzleManager::I()->CurrentPuzzle(kP);
    Puzzles::PuzzleManager::I()->SkipPuzzle(kP);
    handler->Show(true, Chapter::Ch3);  // falls back to the Unknown entry
    EXPECT_EQ(std::vector<std::string>{"T.After"}, Shown());

    handler->Checkers().clear();
    Entry(Chapter::Ch1, {Step(ActiveType::Flag, kF, "F"), Step(ActiveType::Puzzle, kP, "P")});
    // The puzzle is already passed, yet the flag step before it is still false. A false flag ends
    // the walk with its Current group; once the flag is true the walk reaches the puzzle and shows
    // P.After.
    Puzzles::PuzzleManager::I()->PassPuzzle(kP);
    handler->Show(true, Chapter::Ch1);
    EXPECT_EQ(std::vector<std::string>{"F.Current"}, Shown());
    Flag::FlagManager::I()->SetState(kF, true);
    handler->Show(true, Chapter::Ch1);
    EXPECT_EQ(std::vector<std::string>{"P.After"}, Shown());
}

TEST_F(ActiveHandlerBaseTest, NoEntryHidesTheGroupsAndShowFalseHidesOnlyTheHandler) {
    Entry(Chapter::Ch1, {Step(ActiveType::Puzzle, kP, "P")});
    // There is no entry for Ch2 and no Unknown entry to fall back on, so every group goes dark
    // while the handler's own object stays on.
    handler->Show(true, Chapter::Ch2);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(root->activeSelf());

    handler->Show(true, Chapter::Ch1);
    EXPECT_EQ(std::vector<std::string>{"Default"}, Shown());  // never set: passed over, nothing done
    handler->Show(false, Chapter::Ch1);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(std::vector<std::string>{"Default"}, Shown());
    Puzzles::PuzzleManager::I()->CurrentPuzzle(kP);
    // Show(true) still picks the group by the new puzzle state, but it does not switch the
    // handler's object back on after Show(false). Whoever hid it has to activate it again.
    handler->Show(true, Chapter::Ch1);
    EXPECT_EQ(std::vector<std::string>{"P.Current"}, Shown());
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
