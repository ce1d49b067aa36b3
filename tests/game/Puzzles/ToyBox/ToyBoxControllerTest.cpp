// The toy box's controller over its scene cells: set-up, finished moves kept in step with the
// pad, the winning move that locks everything, generated pads, and content it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Prefab.h"
#include "game/Puzzles/ToyBox/ToyBoxCell.h"
#include "game/Puzzles/ToyBox/ToyBoxController.h"
#include "game/Puzzles/ToyBox/ToyBoxSetting.h"
#include "tests/game/Puzzles/ToyBox/MoveBoxRig.h"

using namespace PuzzleTest;
using namespace Tarn::Puzzles::ToyBox;
using BoxType = ToyBoxGamePad::BoxType;

namespace {

// Each letter found in openings opens one side, whatever the order, and a side whose letter is
// absent stays closed. "LR" gives a tile open left and right only.
ToyBoxGamePad::BoxData Shape(const std::string& openings, BoxType type) {
    ToyBoxGamePad::BoxData t;
    t.Up = openings.find('U') != std::string::npos;
    t.Down = openings.find('D') != std::string::npos;
    t.Left = openings.find('L') != std::string::npos;
    t.Right = openings.find('R') != std::string::npos;
    t.Type = type;
    return t;
}

// The 5 x 5 pad: closed lock tiles around a start open right at (0, 2), an empty cell at
// (1, 2), the end open left at (2, 2); the pipe "LR" waits at (1, 1) above the gap, the pipe
// "UD" at (1, 3) below it, and (4, 4) is empty too.
class ToyBoxControllerTest : public MoveBoxRig {
protected:
    // Only builds the board and the controller. Setup() is left to the tests, because it reads the
    // cells and these are placed, and sometimes altered, first.
    void SetUp() override {
        BuildCanvas({{"ToyBox"}});
        BuildBoard(canvas->transform());
        controller = grid->gameObject()->AddComponent<ToyBoxController>();
        controller->DpadMoveDuration = 0.1f;
        // The handler is keyed by the address of this static, so its value does not matter.
        static const char key = 0;
        controller->OnGameOver.Add(Engine::Callback<>::Make(&key, [this] { ++gameOvers; }));
    }
    // Cells are created column by column, so cell (x, y) is child number x * 5 + y. The tests rely
    // on that order when they pick cells by index before Setup().
    void Place() {
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) {
                // Each tile starts as a closed lock and the later conditions replace it at the
                // named places, so any place not listed stays a lock.
                ToyBoxGamePad::BoxData tile = Shape("", BoxType::Lock);
                if (x == 0 && y == 2) tile = Shape("R", BoxType::Start);
                if (x == 2 && y == 2) tile = Shape("L", BoxType::End);
                if ((x == 1 && y == 2) || (x == 4 && y == 4)) tile = Shape("", BoxType::Empty);
                if (x == 1 && y == 1) tile = Shape("LR", BoxType::Normal);
                if (x == 1 && y == 3) tile = Shape("UD", BoxType::Normal);
                Cell(tile, {x, y});
            }
        // 1 * 5 + 1 = 6 is the "LR" pipe at (1, 1) and 1 * 5 + 3 = 8 is the "UD" pipe at (1, 3).
        // The order in m_boxs matters, since the d-pad selector starts on the first entry.
        const auto cells = controller->gameObject()->GetComponentsInChildren<ToyBoxCell>();
        controller->m_boxs = {Engine::Ref<MovableBox>(cells[1 * 5 + 1]),
                              Engine::Ref<MovableBox>(cells[1 * 5 + 3])};
    }
    ToyBoxCell* Cell(const ToyBoxGamePad::BoxData& tile, Vector2Int at) {
        ToyBoxCell* cell = MakeBox<ToyBoxCell>("Cell" + std::to_string(at.x) + std::to_string(at.y), at,
                                               {1, 1}, !tile.IsEmptyBox());
        cell->ToyBoxData = tile;
        return cell;
    }
    ToyBoxCell* At(Vector2Int p) const { return controller->CellAt(p); }

    ToyBoxController* controller = nullptr;
    int gameOvers = 0;
};

TEST_F(ToyBoxControllerTest, SetupReadsTheScenesCellsAndLocksTheFixedOnes) {
    Place();
    ASSERT_TRUE(controller->Setup());
    for (const char* line : {"Fetching gamepad...", "Found box:25", "Gamepad setup finished.", "Init toybox"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Start and end face each other across the empty cell (1, 2), so the road is still broken.
    EXPECT_FALSE(controller->gamePad()->HasRouteToEnd());
    EXPECT_FALSE(At({1, 1})->locked());
    EXPECT_FALSE(At({1, 3})->locked());
    // One place of each fixed kind: start, end, empty and lock. Only the two pipes may be dragged.
    for (Vector2Int p : {Vector2Int{0, 2}, Vector2Int{2, 2}, Vector2Int{1, 2}, Vector2Int{3, 3}})
        EXPECT_TRUE(At(p)->locked()) << p.ToString();
    EXPECT_EQ(controller->m_boxs[0].get(), controller->m_dpadSelector->selecting);
}

TEST_F(ToyBoxControllerTest, AMoveThatLeavesNoRouteSwapsTheCellsAndPlaysOn) {
    Place();
    ASSERT_TRUE(controller->Setup());
    ToyBoxCell* pipe = At({1, 3});
    ToyBoxCell* gap = At({1, 2});
    // The drag first goes 30 units up and then to the centre of the gap, so the move is finished
    // on the cell itself.
    Slide(Centre({1, 3}), {Centre({1, 3}) + Engine::Vector2(0, 30), Centre({1, 2})});
    EXPECT_EQ(pipe, At({1, 2}));
    EXPECT_EQ(gap, At({1, 3})) << "the empty cell took the pipe's old place";
    // Three records must agree after the swap: the controller's lookup, the cell's own Data.Point
    // and the pad's model.
    EXPECT_EQ((Vector2Int{1, 3}), gap->Data.Point);
    EXPECT_TRUE(controller->gamePad()->PadData.GetBox({1, 3})->IsEmptyBox());
    EXPECT_EQ(0, gameOvers) << "an up-down pipe does not join left to right";
    EXPECT_NE(nullptr, controller->m_dpadSelector);
}

TEST_F(ToyBoxControllerTest, TheWinningStepLocksEveryCellAndEndsThePad) {
    Place();
    ASSERT_TRUE(controller->Setup());
    // The selector rests on the pipe at (1, 1), so the trigger comes first and the direction then
    // applies to that pipe. Pad down is y -1 while the board's rows grow downward, hence (1, 1) to
    // (1, 2).
    controller->OnTrigger();
    controller->OnDPad({0, -1});  // pad down: the pipe drops into the gap
    // Gives the 0.1 second slide time to finish. With "LR" in the gap, the start's right opening
    // meets its left one and its right one meets the end's left.
    UiTest::Frames(30);
    EXPECT_EQ(1, gameOvers);
    EXPECT_TRUE(controller->gamePad()->IsGameOver);
    EXPECT_EQ(nullptr, controller->m_dpadSelector);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) EXPECT_TRUE(At({x, y})->locked());
    // The "UD" pipe was free before the win, so both kinds of input are tried again, first a drag
    // and then the d-pad.
    ToyBoxCell* other = At({1, 3});
    Slide(Centre({1, 3}), {Centre({1, 3}) + Engine::Vector2(0, 30), Centre({1, 2})});
    controller->OnDPad({0, 1});
    UiTest::Frames(30);
    EXPECT_EQ(other, At({1, 3})) << "nothing moves after the win";
    EXPECT_EQ(1, gameOvers);
}

TEST_F(ToyBoxControllerTest, ACellsNegativePlaceIsFiledUnderItsAbsoluteCell) {
    Place();
    ToyBoxCell* pipe = controller->gameObject()->GetComponentsInChildren<ToyBoxCell>()[1 * 5 + 3];
    ToyBoxCell* lock = controller->gameObject()->GetComponentsInChildren<ToyBoxCell>()[4 * 5 + 0];
    // Both points change before Setup() reads them, and as a pair, so that no two cells claim one
    // place. (-4, 0) files as (4, 0) and (1, -3) as (1, 3).
    pipe->Data.Point = {-4, 0};  // where the lock cell at (4, 0) was: the two trade places
    lock->Data.Point = {1, -3};
    ASSERT_TRUE(controller->Setup());
    EXPECT_EQ(pipe, At({4, 0}));
    EXPECT_EQ(lock, At({1, 3}));
    EXPECT_TRUE(controller->Movable({-4, 0}));
}

TEST_F(ToyBoxControllerTest, ContentItCannotPlayIsRefusedAndLeftInert) {
    struct Case {
        const char* what;
        // Applied to a freshly placed, playable board, so the refusal comes from this one change.
        std::function<void(ToyBoxController*)> spoil;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"a cell beyond the pad",
         [](ToyBoxController* c) {
             // Child 7 is the empty cell at (1, 2). Columns run from 0 to 4, so x = 5 is the first
             // one outside.
             c->gameObject()->GetComponentsInChildren<ToyBoxCell>()[7]->Data.Point = {5, 1};
         },
         "lies outside the 5 x 5 pad"},
        {"no boxes for the d-pad", [](ToyBoxController* c) { c->m_boxs.clear(); }, "m_boxs is empty"},
        {"a generated tile without a template",
         [](ToyBoxController* c) {
             // The setting holds no templates, so generation already stops at the first tile.
             c->UsePredefined = true;
             c->m_setting = std::make_shared<ToyBoxSetting>();
         },
         "no cell template in BoxParis for the tile at (0, 0)"},
    };
    for (const Case& c : cases) {
        for (ToyBoxCell* cell : controller->gameObject()->GetComponentsInChildren<ToyBoxCell>(true))
            Engine::Object::Destroy(cell->gameObject());
        // Lets the destruction take effect before Place() looks cells up by child index; leftover
        // cells would shift those indexes.
        UiTest::Frames(1);
        controller->UsePredefined = false;
        controller->m_setting = nullptr;
        Place();
        // Cleared so that an error from an earlier case cannot satisfy this one.
        log.Clear();
        c.spoil(controller);
        EXPECT_FALSE(controller->Setup()) << c.what;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error)) << c.what;
        EXPECT_EQ(nullptr, controller->m_dpadSelector) << c.what;
        for (ToyBoxCell* cell : controller->gameObject()->GetComponentsInChildren<ToyBoxCell>(true))
            EXPECT_TRUE(cell->locked()) << c.what;
        // Input and position updates after a refused set-up must simply return; the test passes by
        // getting through them.
        controller->OnDPad({0, -1});
        controller->UpdateBoxPos({1, 1}, {1, 2});  // nothing to keep in step
    }
}

TEST_F(ToyBoxControllerTest, TheBuiltInLayoutIsGeneratedFromTheTemplates) {
    // One template per tile shape of the layout.
    auto setting = std::make_shared<ToyBoxSetting>();
    // This pad is only read, to learn which tile shapes the built-in layout needs.
    ToyBoxGamePad layout;
    layout.Reset();
    layout.CreatePreDefinePad();
    std::vector<ToyBoxGamePad::BoxData> shapes;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            const ToyBoxGamePad::BoxData& t = *layout.PadData.GetBox({x, y});
            // Tiles equal in openings and type share one template, so only the first of each kind
            // is kept.
            if (std::none_of(shapes.begin(), shapes.end(), [&t](const auto& s) { return s.Equals(t); }))
                shapes.push_back(t);
        }
    for (const auto& s : shapes) {
        const std::string type = Engine::EnumToString(s.Type);
        // Each template is a prefab tree written as JSON, 100 units square and anchored at the top
        // left, with the openings and type that generation has to match.
        auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(
            R"({"name": "Cell", "transform": {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                "sizeDelta": [100, 100]}, "components": [{"$type": "Image"},
                {"$type": "ToyBoxCell", "ToyBoxData": {"Up": )" +
            std::string(s.Up ? "true" : "false") + R"(, "Down": )" + (s.Down ? "true" : "false") +
            R"(, "Left": )" + (s.Left ? "true" : "false") + R"(, "Right": )" + (s.Right ? "true" : "false") +
            R"(, "Type": ")" + type + R"("}}]})"));
        setting->BoxParis.push_back(std::make_shared<Engine::Prefab>(tree, "Cell" + type));
    }
    controller->UsePredefined = true;
    controller->m_setting = setting;
    // Set-up refuses an empty m_boxs even when the cells are generated, so one plain box is
    // supplied.
    controller->m_boxs = {Engine::Ref<MovableBox>(MakeBox("Pointer", {0, 0}, {1, 1}, false))};
    ASSERT_TRUE(controller->Setup());
    EXPECT_EQ(25u, controller->gameObject()->GetComponentsInChildren<ToyBoxCell>().size());
    ToyBoxCell* start = At({3, 4});
    ASSERT_NE(nullptr, start);
    EXPECT_TRUE(start->ToyBoxData.IsStartBox());
    EXPECT_TRUE(start->locked());
    // The centre of a 100-unit cell at (3, 4), measured from the top left: x = 3 * 100 + 50 = 350
    // and y = -(4 * 100 + 50) = -450.
    EXPECT_FLOAT_EQ(350, static_cast<Engine::RectTransform*>(start->transform())->anchoredPosition().x);
    EXPECT_FLOAT_EQ(-450, static_cast<Engine::RectTransform*>(start->transform())->anchoredPosition().y);
    EXPECT_FALSE(At({0, 0})->locked()) << "a pipe";
    EXPECT_FALSE(controller->gamePad()->HasRouteToEnd());

    ASSERT_TRUE(controller->Setup()) << "entering again generates it afresh";
    // The old cells are gone after a frame, so the count stays 25 and does not grow to 50.
    UiTest::Frames(1);
    EXPECT_EQ(25u, controller->gameObject()->GetComponentsInChildren<ToyBoxCell>().size());
}

}  // namespace
