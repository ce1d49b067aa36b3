// The star box's rules: falls in scan order, sticks in the way, the line search, gravity turns,
// the stick steps and the pattern text in and out.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/Puzzles/StarBox/JsonHelper.h"
#include "game/Puzzles/StarBox/MartixHelper.h"
#include "game/Puzzles/StarBox/StarBox.h"

namespace {

using namespace Tarn::Puzzles::StarBox;
using Cells = std::vector<Vector2Int>;
using Rows = std::vector<std::vector<int>>;

// A pattern lists the rows from top to bottom, with 0 empty, 1 Player, 2 Enemy and 3 Obstacle.
// Positions are written the other way round, column first: {0, 2} is column 0, row 2.
std::shared_ptr<StarBox> Board(const Rows& rows, Sticks sticks = {}) {
    auto box = StarBox::Create(rows, std::move(sticks));
    EXPECT_NE(box, nullptr);
    return box;
}

Rows Types(const StarBox& box) {
    Rows rows;
    for (const auto& line : box.data()) {
        rows.emplace_back();
        for (const Node& n : line) rows.back().push_back(n.ToNumber());
    }
    return rows;
}

std::shared_ptr<Stick> MakeStick(Engine::Vector2 start, Engine::Vector2 direction) {
    auto s = std::make_shared<Stick>();
    s->startPoint = start;
    s->direction = direction;
    return s;
}

TEST(StarBoxModelTest, FallsTowardLargerIndicesRunOnInOnePassTowardSmallerOneCellPerPass) {
    // The scan meets row 0 first and moves the Player to row 1, then reaches row 1 and moves the
    // same Player again, so one pass takes it to the floor. Tick goes on until nothing moves and
    // lists each step of one cell.
    auto down = Board({{1}, {0}, {0}});
    EXPECT_TRUE(down->TickGravity());
    EXPECT_EQ(Types(*down), (Rows{{0}, {0}, {1}}));
    EXPECT_FALSE(down->TickGravity());

    auto down2 = Board({{1}, {0}, {0}});
    TickResult r = down2->Tick();
    EXPECT_EQ(r.moveFromPos, (Cells{{0, 0}, {0, 1}}));
    EXPECT_EQ(r.moveTowordPos, (Cells{{0, 1}, {0, 2}}));

    // Falling against the scan, the Player moves from row 2 to row 1, which the scan has already
    // left, so it needs a second pass for row 0 and a third to report rest.
    auto up = Board({{0}, {0}, {1}});
    up->RotateClockwise();
    up->RotateClockwise();
    ASSERT_EQ(up->gravity(), (Vector2Int{0, -1}));
    EXPECT_TRUE(up->TickGravity());
    EXPECT_EQ(Types(*up), (Rows{{0}, {1}, {0}}));
    EXPECT_TRUE(up->TickGravity());
    EXPECT_FALSE(up->TickGravity());

    auto up2 = Board({{0}, {0}, {1}});
    up2->RotateCounterClockwise();
    up2->RotateCounterClockwise();
    r = up2->Tick();
    EXPECT_EQ(r.moveFromPos, (Cells{{0, 2}, {0, 1}}));
    EXPECT_EQ(r.moveTowordPos, (Cells{{0, 1}, {0, 0}}));
}

TEST(StarBoxModelTest, GravityTurnsAQuarterEachWay) {
    StarBox box(3, 3);
    EXPECT_EQ(box.gravity(), (Vector2Int{0, 1}));
    const Cells clockwise{{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    for (Vector2Int expected : clockwise) {
        box.RotateClockwise();
        EXPECT_EQ(box.gravity(), expected);
    }
    box.RotateCounterClockwise();
    EXPECT_EQ(box.gravity(), (Vector2Int{-1, 0}));
}

TEST(StarBoxModelTest, ASticksSegmentStopsAFallWhenItCrossesOrTouchesThePath) {
    // One Player above an empty cell: the fall runs from centre (0, 0) to centre (0, 1).
    const struct {
        // The fall covers x = 0 from y 0 to 1, and sharing one point with it is enough to block.
        // The stick from x 0.5 with direction -0.5 ends at x 0 and blocks; the last one runs from
        // 0.5 to 0.8 and never gets there.
        const char* name;
        Engine::Vector2 start, direction;
        bool blocks;
    } cases[] = {
        {"across the path", {-0.5f, 0.5f}, {1, 0}, true},
        {"ending on the path", {0.5f, 0.5f}, {-0.5f, 0}, true},
        {"starting at the target centre", {0, 1}, {1, 0}, true},
        {"parallel beside the path", {0.5f, 0}, {0, 1}, false},
        {"on the path's line beyond it", {0, 1.5f}, {0, 1}, false},
        {"short of the path", {0.5f, 0.5f}, {0.3f, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Board({{1}, {0}}, {MakeStick(c.start, c.direction)});
        EXPECT_EQ(box->CanMove({0, 0}, {0, 1}), !c.blocks);
        EXPECT_EQ(box->Tick().moveFromPos.empty(), c.blocks);
    }
}

TEST(StarBoxModelTest, OnlyAFallObjectMovesAndOnlyIntoAnEmptyCell) {
    // Obstacles and numbers the game does not know stay put and hold up what falls on them.
    auto box = Board({{3, 7, 2}, {0, 0, 1}, {0, 0, 0}});
    TickResult r = box->Tick();
    EXPECT_EQ(Types(*box), (Rows{{3, 7, 0}, {0, 0, 2}, {0, 0, 1}}));
    EXPECT_EQ(r.winningNodeType, NodeType::Unknown);
}

TEST(StarBoxModelTest, TheLineThroughTheEarliestMoveDecides) {
    // The board settles first, then the cells moved into are examined in the order of the moves,
    // and the first line found gives the winner. In the Player-first case the 1 drops to row 2 and
    // makes 1, 1, 1 before the 2 drops to row 1 and makes 2, 2, 2; both lines stand at the end,
    // but the earlier move counts.
    const struct {
        const char* name;
        Rows pattern;
        int clockwiseTurns;
        NodeType winner;
    } cases[] = {
        // Nothing moves: the standing Player row is not looked at.
        {"no moves", {{1, 1, 1}, {2, 3, 2}, {3, 2, 3}}, 0, NodeType::Unknown},
        {"Enemy completes a row with obstacles", {{0, 0, 2}, {0, 0, 0}, {3, 3, 0}}, 0, NodeType::Enemy},
        {"a Player never wins with obstacles", {{0, 0, 1}, {0, 0, 0}, {3, 3, 0}}, 0, NodeType::Unknown},
        {"Player line first, Enemy line second", {{0, 0, 2}, {2, 2, 1}, {1, 1, 0}}, 0, NodeType::Player},
        {"Enemy line first, Player line second", {{0, 0, 1}, {1, 1, 2}, {2, 2, 0}}, 0, NodeType::Enemy},
        {"a column, falling right", {{0, 0, 1}, {0, 1, 0}, {0, 0, 1}}, 1, NodeType::Player},
        {"the main diagonal", {{1, 0, 0}, {3, 1, 1}, {0, 3, 0}}, 0, NodeType::Player},
        {"the anti-diagonal", {{0, 0, 1}, {1, 1, 3}, {0, 3, 0}}, 0, NodeType::Player},
        // The Player leaves row 1 empty on its way to complete row 2: the empty row is no line.
        {"an emptied row is no line", {{0, 1, 0}, {0, 0, 0}, {1, 0, 1}}, 0, NodeType::Player},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Board(c.pattern);
        for (int i = 0; i < c.clockwiseTurns; ++i) box->RotateClockwise();
        EXPECT_EQ(box->Tick().winningNodeType, c.winner);
    }
}

TEST(StarBoxModelTest, LinesAreTestedRowColumnAndDiagonalsThroughACell) {
    auto box = Board({{1, 2, 1}, {2, 1, 2}, {1, 3, 1}});
    EXPECT_TRUE(box->IsWinning(0, 0, NodeType::Player));   // main diagonal
    EXPECT_TRUE(box->IsWinning(2, 0, NodeType::Player));   // anti-diagonal
    EXPECT_FALSE(box->IsWinning(1, 0, NodeType::Player));  // off both diagonals
    EXPECT_FALSE(box->IsWinning(1, 1, NodeType::Enemy));
    // A line belongs to a team, not to one type: column 0 holds 2 and 3, both of team 2. Empty
    // cells share a team number too, so an empty column needs its own refusal.
    auto small = Board({{2, 0}, {3, 0}});
    EXPECT_TRUE(small->IsWinning(0, 0, NodeType::Enemy));   // an Enemy and an obstacle: team 2
    EXPECT_FALSE(small->IsWinning(1, 0, NodeType::Empty));  // an empty column is no line
    EXPECT_EQ(StarBox::GetTeamNumber(NodeType::Obstacle), 2);
    EXPECT_EQ(StarBox::GetTeamNumber(NodeType::Empty), 0);
}

TEST(StarBoxModelTest, TheDefaultPatternsShortestWinPassesAnEnemyLineOnTheFourthTurn) {
    // On turn four gravity points up and the middle row comes to rest as 2, 2, 3, an Enemy line.
    // The board can still be turned after that. On turn seven gravity points left, the 1 at the
    // bottom right slides to the bottom left corner and the anti-diagonal reads 1, 1, 1.
    auto box = StarBox::CreateWithJson("[[3,1,0],\n   [1,2,3],\n   [0,2,1]]");
    ASSERT_NE(box, nullptr);
    // Shoulder right turns clockwise, left counter-clockwise.
    const bool clockwise[] = {true, false, false, false, false, true, true};
    std::vector<NodeType> results;
    for (bool cw : clockwise) {
        cw ? box->RotateClockwise() : box->RotateCounterClockwise();
        results.push_back(box->Tick().winningNodeType);
    }
    ASSERT_EQ(results.size(), 7u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NE(results[i], NodeType::Player) << "turn " << i + 1;
    EXPECT_EQ(results[3], NodeType::Enemy);
    EXPECT_EQ(results[6], NodeType::Player);
}

TEST(StarBoxModelTest, StickStepsStayWithinTheirThreePositions) {
    // currentMove runs from -2 to 0 and starts at 0, so the first Push is refused. A Pull shifts
    // the start by one unit whatever the direction's length: with {0, 2}, y goes from 1 to 0, not
    // to -1.
    auto s = MakeStick({1, 1}, {0, 2});
    EXPECT_FALSE(s->Push());
    EXPECT_TRUE(s->Pull());
    EXPECT_EQ(s->currentMove, -1);
    EXPECT_EQ(s->prevInputDir(), -1);
    EXPECT_FLOAT_EQ(s->startPoint.y, 0);  // against its direction, one unit
    EXPECT_TRUE(s->Pull());
    EXPECT_FALSE(s->Pull());
    EXPECT_EQ(s->currentMove, -2);
    EXPECT_TRUE(s->Push());
    EXPECT_EQ(s->prevInputDir(), 1);

    EXPECT_FALSE(s->Set(-3));
    EXPECT_FALSE(s->Set(1));
    EXPECT_TRUE(s->Set(0));
    EXPECT_FLOAT_EQ(s->startPoint.y, 1);
    EXPECT_EQ(s->prevInputDir(), 1);  // Set leaves the last step

    // Auto from 0 runs 0, -1, -2, -1, 0, -1; at -2 it turns round.
    std::vector<int> positions;
    for (int i = 0; i < 5; ++i) {
        s->Auto();
        positions.push_back(s->currentMove);
    }
    EXPECT_EQ(positions, (std::vector<int>{-1, -2, -1, 0, -1}));
    auto end = MakeStick({0, 0}, {1, 0});
    end->Set(-2);
    end->Auto();
    EXPECT_EQ(end->autoDirection, 1);
    EXPECT_EQ(end->currentMove, -1);

    // An authored step too wide for either way leaves the stick alone.
    for (int wide : {3, -3, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        auto odd = MakeStick({0, 0}, {1, 0});
        odd->autoDirection = wide;
        EXPECT_FALSE(odd->Auto());
        EXPECT_EQ(odd->currentMove, 0);
        EXPECT_EQ(odd->autoDirection, wide);
    }

    auto zero = MakeStick({2, 3}, {0, 0});
    EXPECT_TRUE(zero->Pull());  // no direction: the step counts, the segment stays
    EXPECT_FLOAT_EQ(zero->startPoint.x, 2);

    auto copy = end->Clone();
    EXPECT_EQ(copy->currentMove, -1);
    EXPECT_EQ(copy->autoDirection, 1);
    EXPECT_NE(copy.get(), end.get());
}

TEST(StarBoxModelTest, TriggerAutoStepsOneStickAndTheNextTickSeesIt) {
    // A stick across the fall, pulled out of the way by two automatic steps.
    auto stick = MakeStick({-0.5f, 0.5f}, {2, 0});
    auto box = Board({{1}, {0}}, {stick});
    EXPECT_TRUE(box->Tick().moveFromPos.empty());
    box->TriggerAuto(0);
    box->TriggerAuto(5);                           // no such stick: nothing
    EXPECT_TRUE(box->Tick().moveFromPos.empty());  // -1.5 .. 0.5 still crosses
    box->TriggerAuto(0);
    EXPECT_EQ(stick->currentMove, -2);
    EXPECT_EQ(box->Tick().moveFromPos.size(), 1u);
}

TEST(StarBoxModelTest, PatternTextInAndOut) {
    auto box = StarBox::CreateWithJson(
        "[[3,1,0],\n                                   [1,2,3],\n"
        "                                   [0,2,1]]");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ToString(), "[[3,1,0],\n[1,2,3],\n[0,2,1]]");
    EXPECT_EQ(box->row(), 3);
    EXPECT_EQ(box->col(), 3);

    // Longer rows are cut; unknown numbers kept.
    auto cut = StarBox::CreateWithJson("[[1,9],[0,0,5]]");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(Types(*cut), (Rows{{1, 9}, {0, 0}}));

    auto withSticks = StarBox::CreateWithJson(
        "[[1],[0]]",
        R"([{"startPoint":{"x":-0.5,"y":0.5},"direction":{"x":1,"y":0},"currentMove":0,"autoDirection":1}])");
    ASSERT_NE(withSticks, nullptr);
    ASSERT_EQ(withSticks->sticks().size(), 1u);
    EXPECT_EQ(withSticks->sticks()[0]->autoDirection, 1);
    EXPECT_TRUE(withSticks->Tick().moveFromPos.empty());
    // A sticks text of null is accepted, whereas an object in place of the array makes the whole
    // board fail.
    EXPECT_NE(StarBox::CreateWithJson("[[1]]", "null"), nullptr);
}

TEST(StarBoxModelTest, PatternsThatMakeNoBoardAreRefusedWithALog) {
    // Among these are a second row shorter than the first, a number too large for a 32-bit int, a
    // fraction, a string and text cut off before its end. Each gets its own log capture, so an
    // error left by one cannot stand in for the next.
    const char* bad[] = {"[]",    "[[]]", "[[1,2],[1]]", "[[1,\"a\"]]", "[[99999999999]]",
                         "[1,2]", "{}",   "[[1]",        "[[1.5]]"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Engine::LogCapture log;
        EXPECT_EQ(StarBox::CreateWithJson(text), nullptr);
        ASSERT_FALSE(log.Entries().empty());
        EXPECT_EQ(log.Entries().back().type, Engine::LogType::Error);
    }
    Engine::LogCapture log;
    EXPECT_EQ(StarBox::CreateWithJson("[[1]]", "{\"x\":1}"), nullptr);
}

TEST(StarBoxModelTest, MatrixHelpersReverseAndTransposeWithinRowZero) {
    // ReverseRow swaps whole rows and leaves the numbers inside them in order. Transpose takes its
    // width from row zero: {1, 2}, {3} gives two rows, with 0 for the cell the short row lacks.
    const Rows m{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(MartixHelper::ReverseRow(m), (Rows{{4, 5, 6}, {1, 2, 3}}));
    EXPECT_EQ(MartixHelper::Transpose(m), (Rows{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(MartixHelper::Transpose(Rows{{1, 2}, {3}}), (Rows{{1, 3}, {2, 0}}));
    EXPECT_TRUE(MartixHelper::Transpose(Rows{}).empty());
}

TEST(StarBoxModelTest, JsonPairComparesTreesAndWritesCompactly) {
    // Key order and spaces do not matter, array order does. Text that cannot be parsed does not
    // even equal itself.
    EXPECT_TRUE(
        JsonHelper::JsonEqual(R"({"a":[1,2],"b":{"c":true}})", R"( { "b" : {"c":true}, "a":[1, 2]} )"));
    EXPECT_FALSE(JsonHelper::JsonEqual("[1,2]", "[2,1]"));
    EXPECT_FALSE(JsonHelper::JsonEqual("[1", "[1"));
    EXPECT_EQ(JsonHelper::Serialize(Rows{{3, 1}, {0, 2}}), "[[3,1],[0,2]]");
    Stick s;
    s.direction = {0, 2};
    EXPECT_TRUE(JsonHelper::JsonEqual(
        JsonHelper::Serialize(s),
        R"({"startPoint":{"x":0,"y":0},"direction":{"x":0,"y":2},"currentMove":0,"autoDirection":-1})"));
}

}  // namespace
