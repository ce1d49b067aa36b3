// The move-box core: boxes dragged and stepped over the grid, blocked by boxes and walls,
// locked for good; the game's selector; the trigger area that reports when it has emptied.
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/Puzzles/ToyBox/DpadSelectPerformer.h"
#include "game/Puzzles/ToyBox/MoveBoxGame.h"
#include "game/Puzzles/ToyBox/TriggerWhenCollided.h"
#include "game/Puzzles/ToyBox/TriggerWhenNoBoxCollided.h"
#include "tests/game/Puzzles/ToyBox/MoveBoxRig.h"

using namespace PuzzleTest;
using namespace Tarn::Puzzles::ToyBox;

namespace {

// The smallest game that can be started: Setup builds the selector over m_boxs and hands its
// result straight back, so a test can see a refusal, and Pending does nothing.
class TestGame : public MoveBoxGame {
public:
    bool Setup() override { return InitDPadController(Tarn::Inputs::SelectMode::NearestAndSize); }
    void Pending() override {}
};

// Each test starts from an empty 5 x 5 board and makes its own boxes on it. Boxes are driven by
// touches (Slide), by calling OnDPad on the box, or through a TestGame added to the grid. Mind the
// two directions of y: cell rows grow downwards, while screen points, anchored positions and pad
// vectors grow upwards.
class MoveBoxTest : public MoveBoxRig {
protected:
    void SetUp() override {
        BuildCanvas({{"Board"}});
        BuildBoard(canvas->transform());
    }
    // Counts of the box's three events.
    struct Events {
        int dragging = 0, endDrag = 0, endMove = 0;
    };
    // The counters are written through the reference, so `e` has to be alive whenever the box
    // raises an event. The callbacks are keyed by the addresses of k1 to k3, which differ although
    // the values are equal.
    void Watch(MovableBox* box, Events& e) {
        static const char k1 = 0, k2 = 0, k3 = 0;
        box->OnBoxDragging.Add(Engine::Callback<MovableBox*>::Make(&k1, [&e](MovableBox*) { ++e.dragging; }));
        box->OnBoxEndDrag.Add(Engine::Callback<MovableBox*>::Make(&k2, [&e](MovableBox*) { ++e.endDrag; }));
        box->OnBoxEndMove.Add(Engine::Callback<MovableBox*>::Make(&k3, [&e](MovableBox*) { ++e.endMove; }));
    }
    // Measured from the grid's top-left corner to the middle of the box: a one-cell box on cell
    // (0, 0) reads (50, -50), and one on (2, 1) reads (250, -150).
    static Engine::Vector2 Anchored(MovableBox* box) {
        return static_cast<Engine::RectTransform*>(box->transform())->anchoredPosition();
    }
};

TEST_F(MoveBoxTest, PositionsRoundToTheNearestCellWithHalvesToEven) {
    MovableBox* box = MakeBox("Box", {0, 0});
    struct Case {
        float cells;
        int index;
    };
    // 1.5 and 2.5 both give 2, which rounding halves up would not. -0.6 gives -1, so an index
    // outside the grid is returned as it is and not clamped to 0.
    for (const Case& c : {Case{0.6f, 1}, Case{0.4f, 0}, Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2},
                          Case{3.5f, 4}, Case{-0.5f, 0}, Case{-0.6f, -1}}) {
        // 50 is half a one-cell box, the distance from a cell's corner to the box's middle. For
        // 0.6 cells the position is (110, -110), and taking the 50 off again leaves 0.6, which
        // rounds to 1. With y negated, both axes must give the same index.
        const Vector2Int p = box->PositionToPoint({100 * c.cells + 50, -100 * c.cells - 50});
        EXPECT_EQ(c.index, p.x) << c.cells;
        EXPECT_EQ(c.index, p.y) << c.cells;
    }
    // The way back: 2 * 100 + 50 = 250 across, and -(3 * 100 + 50) = -350 down.
    const Engine::Vector2 at = box->PointToPosition({2, 3});
    EXPECT_FLOAT_EQ(250, at.x);
    EXPECT_FLOAT_EQ(-350, at.y);
}

TEST_F(MoveBoxTest, ADragReleasedPastMoreThanHalfACellSnapsIntoTheNextOne) {
    MovableBox* box = MakeBox("Box", {0, 0});
    Events e;
    Watch(box, e);
    // 60 of a cell's 100 pixels is past the half, so the release rounds 0.6 up to cell 1 and the
    // box settles at 150, not at the 110 where the finger left it.
    Slide(Centre({0, 0}), {Centre({0, 0}) + Engine::Vector2(60, 0)});
    EXPECT_EQ((Vector2Int{1, 0}), box->Data.Point);
    EXPECT_FLOAT_EQ(150, Anchored(box).x) << "snapped onto its cell";
    EXPECT_FLOAT_EQ(-50, Anchored(box).y);
    EXPECT_EQ(1, e.dragging);
    EXPECT_EQ(1, e.endDrag);
    EXPECT_EQ(1, e.endMove);
    EXPECT_EQ(1, CountSound("SFX/Box/Move"));
    // The drag does not play this sound by itself, the caller asks for it. The call also decides
    // about the failure sound, from whether the drag just ended changed the cell.
    box->PlayEndDragSound();
    EXPECT_EQ(1, CountSound("SFX/Box/DragEnd"));
    EXPECT_EQ(0, CountSound("SFX/Box/MoveFail")) << "it did move";
    // At rest the body is frozen on both axes and in rotation.
    EXPECT_EQ(Engine::RigidbodyConstraints2D::FreezeAll,
              box->GetComponent<Engine::Rigidbody2D>()->constraints());
}

TEST_F(MoveBoxTest, ADragKeepsTheAxisOfItsFirstMove) {
    MovableBox* box = MakeBox("Box", {1, 1});
    // The first leg, 30 pixels right, fixes the axis. The second ends 140 right and 260 down of
    // the start: 1 + 1.4 = 2.4 rounds to column 2, and the 260 are dropped, so the row stays 1.
    Slide(Centre({1, 1}),
          {Centre({1, 1}) + Engine::Vector2(30, 0), Centre({1, 1}) + Engine::Vector2(140, -260)});
    EXPECT_EQ((Vector2Int{2, 1}), box->Data.Point) << "along x only, though the finger went mostly down";
    EXPECT_FLOAT_EQ(-150, Anchored(box).y);
}

TEST_F(MoveBoxTest, ADragThatStaysInItsCellStillEndsAndSoundsItsFailure) {
    MovableBox* box = MakeBox("Box", {2, 2});
    Events e;
    Watch(box, e);
    // The finger goes 30 pixels out and comes back to 10, so 2.1 rounds to the starting column.
    // The drag did begin, so both end events are still due.
    Slide(Centre({2, 2}), {Centre({2, 2}) + Engine::Vector2(30, 0), Centre({2, 2}) + Engine::Vector2(10, 0)});
    EXPECT_EQ((Vector2Int{2, 2}), box->Data.Point);
    EXPECT_EQ(1, e.endDrag);
    EXPECT_EQ(1, e.endMove);
    EXPECT_EQ(0, CountSound("SFX/Box/Move"));
    box->PlayBeginDragSound();
    box->PlayEndDragSound();
    // The exact list shows that the drag itself made no sound: the three entries come from the two
    // calls above, with the failure last.
    EXPECT_EQ((std::vector<std::string>{"SFX/Box/DragStart", "SFX/Box/DragEnd", "SFX/Box/MoveFail"}), sounds);
}

TEST_F(MoveBoxTest, BoxesAndWallsStopADrag) {
    MovableBox* a = MakeBox("A", {0, 0});
    MakeBox("B", {2, 0});
    // The finger goes on to column 3, past B in column 2, and the box has to stay behind it in
    // column 1.
    Slide(Centre({0, 0}), {Centre({3, 0})});
    EXPECT_EQ((Vector2Int{1, 0}), a->Data.Point) << "up against B";
    Slide(Centre({1, 0}), {Centre({1, 0}) + Engine::Vector2(0, 300)});
    EXPECT_EQ((Vector2Int{1, 0}), a->Data.Point) << "the wall above the grid";
    // The first 30 pixels start the drag along y. The other 870 are covered in four frames, 217.5
    // pixels each, more than the wall's thickness of 100. Testing just the place where a frame
    // ends would miss the wall, so the way there has to be tested too.
    Slide(Centre({1, 0}), {Centre({1, 0}) + Engine::Vector2(0, 30), Centre({1, 0}) + Engine::Vector2(0, 900)},
          1);
    EXPECT_EQ((Vector2Int{1, 0}), a->Data.Point) << "not carried through by a fast finger";
}

TEST_F(MoveBoxTest, ADpadStepMovesOneCellAndIgnoresPressesWhileItRuns) {
    MovableBox* box = MakeBox("Box", {1, 1});
    box->DpadMoveDuration = 0.3f;
    Events e;
    Watch(box, e);
    // The box moves while frames run, and the returned task completes when the step is over. Until
    // then draggable() is false, so a finger cannot take hold of the box halfway.
    Engine::Task<void> step = box->OnDPad({1, 0}, nullptr);
    EXPECT_FALSE(box->draggable());
    // The second press is dropped, not queued: its task is complete at once, and the box ends on
    // column 2, not 3.
    Engine::Task<void> second = box->OnDPad({1, 0}, nullptr);
    EXPECT_TRUE(second.IsCompleted()) << "ignored while the first runs";
    UiTest::Frames(3);
    EXPECT_EQ(0, e.endMove);
    RunUntil(step);
    ASSERT_TRUE(step.IsCompleted());
    EXPECT_EQ((Vector2Int{2, 1}), box->Data.Point);
    EXPECT_EQ(1, e.endMove);
    // A pad step raises the end-of-move event but not the end-of-drag one, so a listener that has
    // to see both kinds of move should use OnBoxEndMove.
    EXPECT_EQ(0, e.endDrag);
    EXPECT_TRUE(box->draggable());

    Engine::Task<void> up = box->OnDPad({0, 1}, nullptr);  // pad up is grid -y
    RunUntil(up);
    EXPECT_EQ((Vector2Int{2, 0}), box->Data.Point);
    EXPECT_FLOAT_EQ(-50, Anchored(box).y);
}

TEST_F(MoveBoxTest, ABlockedDpadStepChangesAndRaisesNothing) {
    MovableBox* a = MakeBox("A", {0, 0});
    MakeBox("B", {1, 0});
    Events e;
    Watch(a, e);
    // Right is blocked by B, left and up by the walls. Down is free and therefore left out.
    for (Engine::Vector2 into : {Engine::Vector2(1, 0), Engine::Vector2(-1, 0), Engine::Vector2(0, 1)}) {
        Engine::Task<void> t = a->OnDPad(into, nullptr);
        // The way is checked before anything is awaited, so a blocked step is complete on return
        // and never takes draggable() away.
        EXPECT_TRUE(t.IsCompleted());
        EXPECT_TRUE(a->draggable());
    }
    UiTest::Frames(20);
    EXPECT_EQ((Vector2Int{0, 0}), a->Data.Point);
    EXPECT_EQ(0, e.endMove);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(MoveBoxTest, LockEndsEveryInputAndTheHoverState) {
    MovableBox* box = MakeBox("Box", {1, 1});
    auto* performer = box->gameObject()->AddComponent<DpadSelectPerformer>();
    performer->m_selectHighLight = Engine::GameObject::Create("Select", box->transform());
    performer->m_triggerHighLight = Engine::GameObject::Create("Trigger", box->transform());
    box->m_dPadSelectPerfomer = performer;
    // Both highlights are lit first, so that finding them dark afterwards is the work of Lock.
    box->SetSelected(true);
    box->SetTrigger(true);
    Events e;
    Watch(box, e);
    box->Lock();
    EXPECT_FALSE(performer->m_selectHighLight->activeSelf());
    EXPECT_FALSE(performer->m_triggerHighLight->activeSelf());
    EXPECT_EQ(Tarn::UI::CursorTarget::Unknown,
              box->GetComponent<Tarn::UI::CursorHoverableBehaviour>()->CursorTarget);
    EXPECT_FALSE(box->GetComponent<Engine::Image>()->raycastTarget());
    EXPECT_EQ(Engine::RigidbodyConstraints2D::FreezeAll,
              box->GetComponent<Engine::Rigidbody2D>()->constraints());
    // The two cells to the right are empty, so nothing but the lock can hold the box here, against
    // the finger and then against the pad.
    Slide(Centre({1, 1}), {Centre({3, 1})});
    EXPECT_TRUE(box->OnDPad({1, 0}, nullptr).IsCompleted());
    UiTest::Frames(30);
    EXPECT_EQ((Vector2Int{1, 1}), box->Data.Point);
    // Locking a box at rest raises no events, unlike locking one in mid-drag.
    EXPECT_EQ(0, e.dragging + e.endDrag + e.endMove);
}

TEST_F(MoveBoxTest, ALockDuringADragEndsItOnItsCellFirst) {
    MovableBox* box = MakeBox("Box", {1, 1});
    Events e;
    Watch(box, e);
    Engine::Input::BeginTouch(0, Centre({1, 1}));
    UiTest::Frames(1);
    // Eight frames of 10 pixels bring the finger 80 pixels along, so the box is between two cells
    // when it is locked: 1 + 0.8 rounds to column 2.
    for (int i = 1; i <= 8; ++i) {
        Engine::Input::MoveTouch(0, Centre({1, 1}) + Engine::Vector2(10.0f * i, 0));
        UiTest::Frames(1);
    }
    ASSERT_TRUE(box->dragging());
    // The drag has to be closed before input goes dead. Otherwise the box would stay off its cell
    // and listeners waiting for the end of the drag would not hear of it.
    box->Lock();
    EXPECT_FALSE(box->dragging());
    EXPECT_EQ((Vector2Int{2, 1}), box->Data.Point);
    EXPECT_FLOAT_EQ(250, Anchored(box).x) << "on its cell, not left between two";
    EXPECT_EQ(1, e.endDrag);
    EXPECT_EQ(1, e.endMove);
    Engine::Input::EndTouch(0, Centre({1, 1}) + Engine::Vector2(80, 0));
    UiTest::Frames(2);
    EXPECT_EQ(1, e.endMove) << "the release that follows is nobody's";
}

TEST_F(MoveBoxTest, TheGamesSelectorHoldsAndStepsTheSelectedBox) {
    auto* game = grid->gameObject()->AddComponent<TestGame>();
    game->OnDPad({1, 0});  // before set-up: nothing to do it
    MovableBox* a = MakeBox("A", {0, 0});
    MovableBox* b = MakeBox("B", {3, 3});
    for (MovableBox* box : {a, b}) {
        auto* performer = box->gameObject()->AddComponent<DpadSelectPerformer>();
        performer->m_selectHighLight = Engine::GameObject::Create("Select", box->transform());
        performer->m_triggerHighLight = Engine::GameObject::Create("Trigger", box->transform());
        // Start dark, so that a highlight lit later was lit by the selector.
        performer->SetSelect(false);
        performer->SetTrigger(false);
        box->m_dPadSelectPerfomer = performer;
        game->m_boxs.emplace_back(box);
    }
    // Set before Setup, which passes the game's duration on to its boxes.
    game->DpadMoveDuration = 0.1f;
    ASSERT_TRUE(game->Setup());
    EXPECT_FLOAT_EQ(0.1f, b->DpadMoveDuration);
    EXPECT_TRUE(a->m_dPadSelectPerfomer->m_selectHighLight->activeSelf()) << "the default box shows selected";
    game->OnTrigger();
    EXPECT_TRUE(a->m_dPadSelectPerfomer->m_triggerHighLight->activeSelf());
    // With the trigger held, the pad moves the selected box itself, here from column 0 to 1.
    game->OnDPad({1, 0});
    UiTest::Frames(30);
    EXPECT_EQ((Vector2Int{1, 0}), a->Data.Point);
    game->OnTriggerRelease();
    EXPECT_FALSE(a->m_dPadSelectPerfomer->m_triggerHighLight->activeSelf());

    // Ending the game drops the selector and locks the boxes, so the pad calls below must cope
    // with a null selector. The cell under A is free, so a step that got through would show.
    game->EndGame();
    EXPECT_EQ(nullptr, game->m_dpadSelector);
    EXPECT_TRUE(a->locked() && b->locked());
    game->OnTrigger();
    game->OnDPad({0, -1});
    UiTest::Frames(30);
    EXPECT_EQ((Vector2Int{1, 0}), a->Data.Point) << "after the end the pad does nothing";
}

TEST_F(MoveBoxTest, AGameWithoutBoxesRefusesToStart) {
    auto* game = grid->gameObject()->AddComponent<TestGame>();
    EXPECT_FALSE(game->Setup());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "m_boxs is empty"));
    EXPECT_EQ(nullptr, game->m_dpadSelector);
}

TEST_F(MoveBoxTest, TheAreaReportsOnlyTheExitAfterWhichNothingOverlapsIt) {
    // Cells (2, 2) and (3, 2), 10 pixels in from their edges; a still body so contacts report.
    Engine::GameObject* area = UiTest::MakeRect("Area", grid->parent(), {310, 310, 180, 80});
    auto* zone = area->AddComponent<Engine::BoxCollider2D>();
    zone->SetSize({180, 80});
    zone->SetOffset({90, 40});
    zone->SetIsTrigger(true);
    auto* still = area->AddComponent<Engine::Rigidbody2D>();
    still->SetGravityScale(0);
    still->SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
    auto* trigger = area->AddComponent<TriggerWhenNoBoxCollided>();
    int triggered = 0;
    static const char key = 0;
    trigger->Triggered.Add(Engine::Callback<>::Make(&key, [&triggered] { ++triggered; }));
    auto* enter = area->AddComponent<TriggerWhenCollided>();
    int entered = 0;
    enter->Triggered.Add(Engine::Callback<>::Make(&enter, [&entered] { ++entered; }));

    MovableBox* a = MakeBox("A", {2, 2});
    MovableBox* b = MakeBox("B", {3, 2});
    // A starts in the area as well, but entered is 1 and not 2, because contacts of colliders
    // other than Target are not counted.
    enter->Target = b->GetComponent<Engine::BoxCollider2D>();
    UiTest::Frames(3);
    EXPECT_EQ(1, entered) << "B starts in the area";
    // A steps up to (2, 1) and leaves B as the last box inside. This exit must stay silent; B's
    // step down to (3, 3) then empties the area and reports once.
    RunUntil(a->OnDPad({0, 1}, nullptr));
    UiTest::Frames(3);
    EXPECT_EQ(0, triggered) << "B still lies over the area";
    RunUntil(b->OnDPad({0, -1}, nullptr));
    UiTest::Frames(3);
    EXPECT_EQ(1, triggered);
    RunUntil(b->OnDPad({0, 1}, nullptr));
    UiTest::Frames(3);
    EXPECT_EQ(2, entered) << "its target came back in";
    EXPECT_EQ(1, triggered);
}

}  // namespace
