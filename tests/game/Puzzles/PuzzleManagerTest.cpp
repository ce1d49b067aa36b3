/*
 * Runs the shared PuzzleManager against the demo pack's puzzle table. The fixture loads the demo
 * before a test body starts; the tests then move keys between states and read the result back by
 * key, or build a small table by hand to check how keys and defaults come about. A log capture in
 * the fixture lets a test assert both the errors that are expected and their absence.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using Tarn::Puzzles::PuzzleManager;
using Tarn::Puzzles::PuzzleState;

namespace {

class PuzzleManagerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a demo that
    // didn't load.
    void SetUp() override { ASSERT_NE(FlowTest::LoadDemo(), nullptr); }
    PuzzleManager* manager() { return PuzzleManager::I(); }
    // Constructed with the fixture, so it exists before SetUp loads the demo.
    Engine::LogCapture log;
};

TEST_F(PuzzleManagerTest, ResetListsEveryRowBeforeAndOnlyCurrentCanBeSkipped) {
    // Gives the reset something to drop: this key has no row in the demo table, so after
    // Init(true) it must read Unknown and not After.
    manager()->PassPuzzle("Puzzle/Other/Gone");
    manager()->Init(true);
    EXPECT_EQ(PuzzleState::Before, manager()->GetState("Puzzle/Ch1/Lock"));
    EXPECT_EQ(PuzzleState::Before, manager()->GetState("Puzzle/Ch1/WindowPhoto"));
    EXPECT_EQ(PuzzleState::Unknown, manager()->GetState("Puzzle/Other/Gone"));
    ASSERT_NE(nullptr, manager()->GetInfo("Puzzle/Ch1/WindowPhoto"));
    EXPECT_EQ(Tarn::Puzzles::PuzzleType::Photography, manager()->GetInfo("Puzzle/Ch1/WindowPhoto")->puzzleType);
    EXPECT_EQ(nullptr, manager()->GetInfo("Puzzle/Ch1/Nowhere"));

    manager()->SkipPuzzle("Puzzle/Ch1/Lock");  // Before: stays
    EXPECT_EQ(PuzzleState::Before, manager()->GetState("Puzzle/Ch1/Lock"));
    manager()->SkipPuzzle("Puzzle/Never/Set");  // never set: stays unset
    EXPECT_EQ(PuzzleState::Unknown, manager()->GetState("Puzzle/Never/Set"));
    // Skipping works from Current alone, so the same call that was ignored above now takes effect.
    manager()->CurrentPuzzle("Puzzle/Ch1/Lock");
    manager()->SkipPuzzle("Puzzle/Ch1/Lock");
    EXPECT_EQ(PuzzleState::Skip, manager()->GetState("Puzzle/Ch1/Lock"));
    EXPECT_TRUE(manager()->IsPassOrSkipPuzzle("Puzzle/Ch1/Lock"));
    EXPECT_FALSE(manager()->IsPassPuzzle("Puzzle/Ch1/Lock"));
    manager()->PassPuzzle("Puzzle/Ch1/Lock");  // any state can be overwritten by a pass
    EXPECT_TRUE(manager()->IsPassPuzzle("Puzzle/Ch1/Lock"));

    // Init without a reset keeps the states.
    manager()->Init(false);
    // The After set by the pass above survives; a reset would have put the row back to Before.
    EXPECT_EQ(PuzzleState::After, manager()->GetState("Puzzle/Ch1/Lock"));
    // Covers the whole test: the ignored skips and the lookup of a key without a row are quiet,
    // unlike the questions in the next test.
    EXPECT_EQ(0u, log.Count(Engine::LogType::Error));
}

TEST_F(PuzzleManagerTest, QuestionsAboutAKeyNeverSetLogAndAnswerFalse) {
    EXPECT_FALSE(manager()->IsPassPuzzle("Puzzle/X/Y"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "PuzzleManager.IsPassPuzzle() : Puzzle/X/Y is not found."));
    // Uses a key of its own, and this question words its error differently from IsPassPuzzle.
    EXPECT_FALSE(manager()->IsPassOrSkipPuzzle("Puzzle/X/Z"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not find puzzle key: Puzzle/X/Z"));
}

TEST_F(PuzzleManagerTest, RowsTakeTheirGroupsNameAndANewRowHasItsDefaults) {
    Tarn::Puzzles::PuzzleSetting table;
    table.Groups.emplace_back();
    table.Groups[0].Group = "Locks";
    Tarn::Puzzles::PuzzleInfo door("Door");
    // A wrong group on purpose: SyncData overwrites it with the name of the group holding the row,
    // so the key becomes Puzzle/Locks/Door and not Puzzle/Elsewhere/Door.
    door.SetGroup("Elsewhere");
    table.Groups[0].Infos.push_back(door);
    table.SyncData();
    EXPECT_EQ("Puzzle/Locks/Door", table.Groups[0].Infos[0].Key());

    const Tarn::Puzzles::PuzzleInfo fresh;
    using Tarn::Puzzles::PuzzleEnterType;
    EXPECT_EQ(PuzzleEnterType::NoEntry, fresh.Enter.Before);
    EXPECT_EQ(PuzzleEnterType::Hidden, fresh.Enter.Current);
    EXPECT_EQ(PuzzleEnterType::NoEntry, fresh.Enter.After);
    EXPECT_EQ(0, fresh.Time.Exit_Auto);
    EXPECT_EQ(0, fresh.Time.Exit_Click);
    EXPECT_EQ(Tarn::Puzzles::PuzzleFeatureFlag::UIRaycast, fresh.featureFlag);
    EXPECT_TRUE(fresh.NPKey.empty());

    // The demo's lock, read from its row; a replayed pass goes straight from Before to After.
    const Tarn::Puzzles::PuzzleInfo* lock = manager()->GetInfo("Puzzle/Ch1/Lock");
    ASSERT_NE(nullptr, lock);
    EXPECT_EQ(PuzzleEnterType::CloseButton, lock->Enter.Current);
    EXPECT_FLOAT_EQ(0.5f, lock->Time.Exit_Auto);
    EXPECT_EQ("NPO/Ch1/Safe", lock->NPKey);
    EXPECT_EQ("OS/Ch1/Lock_End", lock->osData.Current_End);
    // Puts the lock back to Before, so the pass that follows never goes through Current.
    manager()->Init(true);
    manager()->PassPuzzle("Puzzle/Ch1/Lock");
    EXPECT_EQ(PuzzleState::After, manager()->GetState("Puzzle/Ch1/Lock"));
}

}  // namespace
