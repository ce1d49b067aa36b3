#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using Tarn::Puzzles::PuzzleManager;
using Tarn::Puzzles::PuzzleState;

namespace {

class PuzzleManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(FlowTest::LoadDemo(), nullptr); }
    PuzzleManager* manager() { return PuzzleManager::I(); }
    Engine::LogCapture log;
};

TEST_F(PuzzleManagerTest, ResetListsEveryRowBeforeAndOnlyCurrentCanBeSkipped) {
    manager()->PassPuzzle("Puzzle/Other/Gone");
    manager()->Init(true);
    EXPECT_EQ(PuzzleState::Before, manager()->GetState("Puzzle/Ch1/Lock"));
    EXPECT_EQ(PuzzleState::Before, manager()->GetState("Puzzle/Ch1/Photo"));
    EXPECT_EQ(PuzzleState::Unknown, manager()->GetState("Puzzle/Other/Gone"));
    ASSERT_NE(nullptr, manager()->GetInfo("Puzzle/Ch1/Photo"));
    EXPECT_EQ(Tarn::Puzzles::PuzzleType::Photography, manager()->GetInfo("Puzzle/Ch1/Photo")->puzzleType);
    EXPECT_EQ(nullptr, manager()->GetInfo("Puzzle/Ch1/Nowhere"));

    manager()->SkipPuzzle("Puzzle/Ch1/Lock");  // Before: stays
    EXPECT_EQ(PuzzleState::Before, manager()->GetState("Puzzle/Ch1/Lock"));
    manager()->SkipPuzzle("Puzzle/Never/Set");  // never set: stays unset
    EXPECT_EQ(PuzzleState::Unknown, manager()->GetState("Puzzle/Never/Set"));
    manager()->CurrentPuzzle("Puzzle/Ch1/Lock");
    manager()->SkipPuzzle("Puzzle/Ch1/Lock");
    EXPECT_EQ(PuzzleState::Skip, manager()->GetState("Puzzle/Ch1/Lock"));
    EXPECT_TRUE(manager()->IsPassOrSkipPuzzle("Puzzle/Ch1/Lock"));
    EXPECT_FALSE(manager()->IsPassPuzzle("Puzzle/Ch1/Lock"));
    manager()->PassPuzzle("Puzzle/Ch1/Lock");  // any state can be overwritten by a pass
    EXPECT_TRUE(manager()->IsPassPuzzle("Puzzle/Ch1/Lock"));

    // Init without a reset keeps the states.
    manager()->Init(false);
    EXPECT_EQ(PuzzleState::After, manager()->GetState("Puzzle/Ch1/Lock"));
    EXPECT_EQ(0u, log.Count(Engine::LogType::Error));
}

TEST_F(PuzzleManagerTest, QuestionsAboutAKeyNeverSetLogAndAnswerFalse) {
    EXPECT_FALSE(manager()->IsPassPuzzle("Puzzle/X/Y"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "PuzzleManager.IsPassPuzzle() : Puzzle/X/Y is not found."));
    EXPECT_FALSE(manager()->IsPassOrSkipPuzzle("Puzzle/X/Z"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not find puzzle key: Puzzle/X/Z"));
}

}  // namespace
