// The pipe pad's model: its tiles, moves, the route search and the tools on the seeded generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "game/Puzzles/ToyBox/ToyBoxGamePad.h"

using namespace Tarn::Puzzles::ToyBox;
using BoxType = ToyBoxGamePad::BoxType;
using BoxData = ToyBoxGamePad::BoxData;
using GamePadData = ToyBoxGamePad::GamePadData;

namespace {

// Each call makes a new tile, so a test can change one cell's tile without touching another's.
ToyBoxGamePad::Box Tile(const std::string& openings, BoxType type = BoxType::Normal) {
    auto t = std::make_shared<BoxData>();
    t->Up = openings.find('U') != std::string::npos;
    t->Down = openings.find('D') != std::string::npos;
    t->Left = openings.find('L') != std::string::npos;
    t->Right = openings.find('R') != std::string::npos;
    t->Type = type;
    return t;
}

// A pad from rows of cells ("S:R" start open right, "E:L" end, "K:LR" lock, "LR" pipe, "-" empty).
GamePadData Pad(const std::vector<std::vector<std::string>>& rows) {
    // Rows are read as rows[y][x], so the text looks like the board with y growing downward. The
    // width comes from the first row; the list must not be empty and no row may be shorter than
    // the first.
    GamePadData pad;
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows.front().size());
    pad.Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::string& c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (c == "-") {
                pad.SetEmpty({x, y});
            } else if (c.rfind("S:", 0) == 0) {
                // substr(2) drops the two-character mark and leaves the openings. The tile's type
                // and the pad's start position are separate records, so both are set; the end
                // below needs the same pair.
                pad.SetBoxData({x, y}, Tile(c.substr(2), BoxType::Start));
                pad.SetStart({x, y});
            } else if (c.rfind("E:", 0) == 0) {
                pad.SetBoxData({x, y}, Tile(c.substr(2), BoxType::End));
                pad.SetEnd({x, y});
            } else if (c.rfind("K:", 0) == 0) {
                pad.SetBoxData({x, y}, Tile(c.substr(2), BoxType::Lock));
            } else {
                pad.SetBoxData({x, y}, Tile(c));
            }
        }
    return pad;
}

// The depth-bounded search the pad's linear one replaced, as the reference for its answers.
bool BoundedRoute(const GamePadData& pad, Vector2Int p, int from, int depth) {
    // Depth-first walk that returns true on reaching an end tile. from tells which step led here:
    // 0 right, 1 left, 2 up, 3 down, and -1 for none, which bars no direction. There is no visited
    // set, so the depth limit is what ends a walk round a loop; a route without repeats needs
    // fewer steps than the pad has cells.
    if (depth > pad.Width() * pad.Height()) return false;
    const BoxData* t = pad.GetBox(p);
    if (!t || t->IsEmptyBox()) return false;
    // The end's own opening needs no check here, because the step that led to it already asked for
    // one facing back.
    if (t->IsEndBox()) return true;
    ++depth;
    auto next = [&](int dx, int dy) { return pad.GetBox({p.x + dx, p.y + dy}); };
    // A step needs both tiles open on their shared side and must not undo the last one: going
    // right is barred after a step left. The other three directions mirror this, with up being y -
    // 1.
    if (const BoxData* n = next(1, 0);
        t->Right && n && n->Left && from != 1 && BoundedRoute(pad, {p.x + 1, p.y}, 0, depth))
        return true;
    if (const BoxData* n = next(-1, 0);
        t->Left && n && n->Right && from != 0 && BoundedRoute(pad, {p.x - 1, p.y}, 1, depth))
        return true;
    if (const BoxData* n = next(0, -1);
        t->Up && n && n->Down && from != 3 && BoundedRoute(pad, {p.x, p.y - 1}, 2, depth))
        return true;
    if (const BoxData* n = next(0, 1);
        t->Down && n && n->Up && from != 2 && BoundedRoute(pad, {p.x, p.y + 1}, 3, depth))
        return true;
    return false;
}

}  // namespace

TEST(ToyBoxGamePadTest, TheBuiltInLayoutHasNoRouteAndItsFixedTilesStand) {
    ToyBoxGamePad pad;
    pad.Reset();
    pad.CreatePreDefinePad();
    EXPECT_FALSE(pad.HasRouteToEnd());
    EXPECT_EQ((Vector2Int{3, 4}), pad.PadData.StartBox);
    EXPECT_EQ((Vector2Int{1, 0}), pad.PadData.EndBox);
    ASSERT_NE(nullptr, pad.PadData.GetBox({3, 4}));
    EXPECT_TRUE(pad.PadData.GetBox({3, 4})->IsStartBox());
    EXPECT_TRUE(pad.PadData.GetBox({3, 4})->Up);
    EXPECT_TRUE(pad.PadData.GetBox({1, 0})->IsEndBox());
    EXPECT_TRUE(pad.PadData.GetBox({1, 0})->Left);
    int empty = 0;
    // GetBox is dereferenced unchecked, so this also relies on all 25 places holding a tile, empty
    // ones included.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) empty += pad.PadData.GetBox({x, y})->IsEmptyBox() ? 1 : 0;
    EXPECT_EQ(4, empty);
    // Row 2, x 2 is "U R"; row 1, x 0 is empty.
    const BoxData* t = pad.PadData.GetBox({2, 2});
    EXPECT_TRUE(t->Up && t->Right && !t->Down && !t->Left);
    EXPECT_TRUE(pad.PadData.GetBox({0, 1})->IsEmptyBox());
}

TEST(ToyBoxGamePadTest, RoutesFollowMatchingOpeningsOnly) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> rows;
        bool route;
    };
    // In the bend, the road runs (0, 0), (1, 0), (1, 1), (2, 1) and enters the end at (2, 0) from
    // below. In the closed loop it circles the four pipes at the top right without a way out, so
    // the search must also stop by itself.
    const std::vector<Case> cases = {
        {"straight pipes", {{"S:R", "LR", "E:L"}}, true},
        {"through a lock tile", {{"S:R", "K:LR", "E:L"}}, true},
        {"a gap", {{"S:R", "-", "E:L"}}, false},
        {"one side open only", {{"S:R", "L", "E:L"}}, false},
        {"the end closed toward it", {{"S:R", "LR", "E:U"}}, false},
        {"a bend down and back", {{"S:R", "LD", "E:D"}, {"-", "UR", "LU"}}, true},
        {"a loop beside the road", {{"S:R", "LRD", "DL"}, {"E:R", "LUR", "UL"}}, true},
        {"a closed loop", {{"S:R", "LRD", "LD"}, {"-", "UR", "UL"}, {"E:U", "-", "-"}}, false},
    };
    for (const Case& c : cases) {
        const GamePadData pad = Pad(c.rows);
        EXPECT_EQ(c.route, pad.HasRouteToEnd()) << c.what;
        // The reference search is held to the same hand-written answers, which is what lets the
        // seeded comparison further down lean on it.
        EXPECT_EQ(c.route, BoundedRoute(pad, pad.StartBox, -1, 0)) << c.what;
    }
}

TEST(ToyBoxGamePadTest, TheFirstStepNeverGoesStraightBackAndDepthIsBounded) {
    // FindRoute takes the same arguments as BoundedRoute: the place, the step that led there and
    // the depth so far. The end is at (0, 0) with two pipes to its right.
    const GamePadData pad = Pad({{"E:R", "LR", "LR"}});
    EXPECT_TRUE(pad.FindRoute({1, 0}, -1, 0));
    // With left barred, the walk can only go right to (2, 0), whose other opening leads off the
    // pad.
    EXPECT_FALSE(pad.FindRoute({1, 0}, 0, 0)) << "came in stepping right: not back left";
    EXPECT_TRUE(pad.FindRoute({2, 0}, 1, 0)) << "came in stepping left: on to the left";
    // The pad has 3 cells, so a depth of 4 is over the limit although the end is next door.
    EXPECT_FALSE(pad.FindRoute({1, 0}, -1, 4)) << "past the pad's cell count";
    EXPECT_FALSE(pad.FindRoute({7, 0}, -1, 0)) << "off the pad";
}

TEST(ToyBoxGamePadTest, TheLinearSearchAgreesWithTheBoundedOneOnSeededPads) {
    // A fixed seed gives the same 600 pads on each run, so a reported pad number can be found
    // again.
    Engine::Random::InitState(4821);
    int routes = 0;
    for (int n = 0; n < 600; ++n) {
        // Width and height each run from 2 to 4, and nine pads in a row cover all the size pairs.
        // For n = 5 the pad is 2 + 2 = 4 wide and 2 + 1 = 3 high. Small pads keep the reference
        // search, which may revisit cells, affordable.
        const int w = 2 + n % 3;
        const int h = 2 + (n / 3) % 3;
        GamePadData pad;
        pad.Create(w, h);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                auto t = std::make_shared<BoxData>();
                // The upper bound is excluded, so 0, 1 and 2 can come up and a side is open two
                // times in three.
                t->Up = Engine::Random::Range(0, 3) > 0;
                t->Down = Engine::Random::Range(0, 3) > 0;
                t->Left = Engine::Random::Range(0, 3) > 0;
                t->Right = Engine::Random::Range(0, 3) > 0;
                // Of the ten values, 0 makes an empty tile and 1 a lock; the other eight make
                // pipes.
                const int roll = Engine::Random::Range(0, 10);
                t->Type = roll == 0 ? BoxType::Empty : roll == 1 ? BoxType::Lock : BoxType::Normal;
                pad.SetBoxData({x, y}, t);
            }
        const Vector2Int start{Engine::Random::Range(0, w), Engine::Random::Range(0, h)};
        Vector2Int end{Engine::Random::Range(0, w), Engine::Random::Range(0, h)};
        // Steps one column right, wrapping at the edge. The width is at least 2, so the end then
        // differs from the start: with w = 2 and start.x = 1 it lands in column 0.
        if (end == start) end = {(start.x + 1) % w, start.y};
        // GetBox gives the pad's own tile, so the type changes in place and the random openings
        // stay. This also turns an empty tile into a usable start or end.
        pad.GetBox(start)->Type = BoxType::Start;
        pad.GetBox(end)->Type = BoxType::End;
        pad.SetStart(start);
        pad.SetEnd(end);
        const bool expected = BoundedRoute(pad, start, -1, 0);
        ASSERT_EQ(expected, pad.HasRouteToEnd()) << "pad " << n;
        routes += expected ? 1 : 0;
    }
    // Guards the comparison itself: if nearly all pads gave one answer, a search that returns a
    // constant could almost pass.
    EXPECT_GT(routes, 50) << "the pads hold both answers";
    EXPECT_LT(routes, 550);
}

TEST(ToyBoxGamePadTest, MovesGoIntoEmptyCellsOnlyAndLogTheRefusals) {
    ToyBoxGamePad pad;
    pad.Reset();
    // Read as (x, y), the empty cells are (2, 0), (1, 1) and (0, 2), and the free pipes are (1,
    // 0), (2, 1) and (2, 2).
    pad.PadData = Pad({{"S:R", "LR", "-"}, {"K:LR", "-", "UD"}, {"-", "E:L", "UD"}});
    Engine::LogCapture log;
    EXPECT_TRUE(pad.IsMovable({1, 0}));
    EXPECT_FALSE(pad.IsMovable({0, 0})) << "start";
    EXPECT_FALSE(pad.IsMovable({0, 1})) << "lock";
    EXPECT_FALSE(pad.IsMovable({1, 1})) << "empty";
    EXPECT_FALSE(pad.IsMovable({5, 5})) << "off the pad";

    // The vectors are compared in order, so the neighbour on the right must be listed before the
    // one below.
    EXPECT_EQ((std::vector<Vector2Int>{{2, 0}, {1, 1}}), pad.MovableBoxs({1, 0}));
    pad.Move({1, 0});  // two empty neighbours: nothing happens
    EXPECT_FALSE(pad.PadData.GetBox({1, 0})->IsEmptyBox());

    // Refused for its target, a lock tile; the next call has an empty target and is refused for
    // its source.
    pad.MoveTo({1, 0}, {0, 1});
    EXPECT_TRUE(log.Contains("Target should be Empty box, check data is valid"));
    pad.MoveTo({0, 1}, {1, 1});
    EXPECT_TRUE(log.Contains("Box:(0, 1) is not movable."));
    pad.MoveTo({1, 0}, {0, 2});  // across the pad: adjacency is not needed
    EXPECT_TRUE(pad.PadData.GetBox({1, 0})->IsEmptyBox());
    EXPECT_TRUE(pad.PadData.GetBox({0, 2})->Right);

    // This vacates (2, 1). The other neighbour of (2, 2) is the end at (1, 2), so Move has exactly
    // one place to go and needs no target.
    pad.MoveTo({2, 1}, {1, 1});
    pad.Move({2, 2});  // its only empty neighbour is now (2, 1)
    EXPECT_TRUE(pad.PadData.GetBox({2, 1})->Up);
    EXPECT_TRUE(pad.PadData.GetBox({2, 2})->IsEmptyBox());
    pad.Move({0, 0});
    EXPECT_TRUE(log.Contains("Box can not move:(0, 0)"));

    pad.IsGameOver = true;
    EXPECT_FALSE(pad.IsMovable({2, 0})) << "nothing moves once the game is over";
    auto odd = std::make_shared<BoxData>();
    odd->Type = static_cast<BoxType>(7);
    pad.IsGameOver = false;
    pad.PadData.SetBoxData({2, 0}, odd);
    EXPECT_TRUE(pad.IsMovable({2, 0})) << "an unknown type moves like a pipe";
}

TEST(ToyBoxGamePadTest, TileRecordsCompareByValue) {
    // Dereferencing copies the records into two separate objects, so equality cannot come from a
    // shared address.
    BoxData a = *Tile("UL");
    BoxData b = *Tile("UL");
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.Type = BoxType::Lock;
    EXPECT_FALSE(a.Equals(b));
    // Holds for this pair; equal records must share a hash, while different ones are not bound to
    // differ in general.
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    Engine::LogCapture log;
    a.Print();
    EXPECT_TRUE(log.Contains("Up:True, Down:False, Left:True, Right:False"));
}

TEST(ToyBoxGamePadTest, ShuffleOnTheSeededGeneratorKeepsStartEndAndEveryTile) {
    // Counts tiles by hash without regard to place, so it stays the same when tiles only trade
    // places.
    auto census = [](const ToyBoxGamePad& pad) {
        std::map<int, int> count;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) ++count[pad.PadData.GetBox({x, y})->GetHashCode()];
        return count;
    };
    // Records which tile object lies in each place, so even a swap of two equal tiles shows up as
    // a change.
    auto layout = [](const ToyBoxGamePad& pad) {
        std::vector<const BoxData*> cells;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) cells.push_back(pad.PadData.GetBox({x, y}));
        return cells;
    };
    ToyBoxGamePad pad;
    pad.Reset();
    pad.CreatePreDefinePad();
    const auto before = census(pad);
    const auto cellsBefore = layout(pad);
    // The generator's state is global, so it is seeded right before each shuffle; a draw in
    // between would change the outcome.
    Engine::Random::InitState(7);
    pad.Shuffle();
    EXPECT_EQ(before, census(pad));
    EXPECT_NE(cellsBefore, layout(pad));
    EXPECT_TRUE(pad.PadData.GetBox({3, 4})->IsStartBox());
    EXPECT_TRUE(pad.PadData.GetBox({1, 0})->IsEndBox());

    ToyBoxGamePad again;
    again.Reset();
    again.CreatePreDefinePad();
    Engine::Random::InitState(7);
    again.Shuffle();
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_TRUE(again.PadData.GetBox({x, y})->Equals(*pad.PadData.GetBox({x, y})))
                << "same seed, same pad";
}

TEST(ToyBoxGamePadTest, TheTestPadIsEightByEightWithItsFixedCells) {
    ToyBoxGamePad pad;
    pad.CreateTestPad();  // no templates: the rest stays empty
    EXPECT_EQ(8, pad.PadData.Width());
    EXPECT_EQ(8, pad.PadData.Height());
    EXPECT_TRUE(pad.PadData.GetBox({5, 7})->IsStartBox());
    EXPECT_TRUE(pad.PadData.GetBox({5, 7})->Up);
    EXPECT_TRUE(pad.PadData.GetBox({2, 0})->IsEndBox());
    // These compare addresses, not contents. Writing through one of these cells would therefore
    // change the others too.
    EXPECT_EQ(pad.PadData.GetBox({1, 0}), pad.PadData.GetBox({3, 3})) << "one shared empty tile";
    EXPECT_EQ(pad.PadData.GetBox({1, 0}), pad.PadData.GetBox({3, 5}));
    // One past the last column and one before the first row: both give null, so callers can probe
    // neighbours at the edge.
    EXPECT_EQ(nullptr, pad.PadData.GetBox({8, 0}));
    EXPECT_EQ(nullptr, pad.PadData.GetBox({0, -1}));
}
