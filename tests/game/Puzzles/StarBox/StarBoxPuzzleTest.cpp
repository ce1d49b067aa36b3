// The star box as a puzzle: commands through the handler and controller, the box's drag and
// keys, stick drags and commands, the node animation, the stored moves and content it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/Puzzles/StarBox/AutoRunner.h"
#include "game/Puzzles/StarBox/PuzzleStarBox.h"
#include "game/Puzzles/StarBox/StarBoxController.h"
#include "game/Puzzles/StarBox/StarBoxHandler.h"
#include "game/Puzzles/StarBox/StarBoxModel.h"
#include "game/Puzzles/StarBox/StarBoxShadow.h"
#include "game/Puzzles/StarBox/StarNodeModel.h"
#include "game/Puzzles/StarBox/StickBehavior.h"
#include "game/Puzzles/StarBox/StickModel.h"
#include "game/Utilities/VixAudios/SoundSwitch.h"
#include "tests/game/Puzzles/Lock/LockRig.h"

using namespace LockTest;
namespace SB = Tarn::Puzzles::StarBox;

namespace {

// The outer list holds the rows from the top, the inner ones the columns, and 0 is an empty cell.
// MakeDefault repeats these cells as its rows, so the two must be changed together.
const std::string kDefault = "[[3,1,0],\n [1,2,3],\n [0,2,1]]";
// Also the sticks' moveUnit, so that one stick step covers exactly one cell.
constexpr float kStep = 100;  // anchors one hundred units apart

// Fixture that assembles a whole star box puzzle in code. A test calls Build, makes a Box, enters
// the puzzle with EnterAs and then sends commands through buttons, keys, drags or the handler. The
// board model changes as soon as a command is taken while the objects glide after it, so tests
// check the model at once and call RunFor before they check positions.
class StarBoxPuzzleTest : public LockRig {
protected:
    // Plain pointers to what Make created. The objects belong to the world, so a Box is of no use
    // once its puzzle object is destroyed.
    struct Box {
        SB::PuzzleStarBox* puzzle = nullptr;
        SB::StarBoxHandler* handler = nullptr;
        SB::StarBoxModel* boxModel = nullptr;
        SB::StickModel* sticks = nullptr;
        SB::StarNodeModel* nodes = nullptr;
        SB::AutoRunner* runner = nullptr;
        ItemPickupListener* listener = nullptr;
        Engine::Transform* board = nullptr;
        std::vector<SB::StickBehavior*> stickViews;
        std::vector<Engine::GameObject*> nodeObjects;

        // Usable only after the puzzle has been entered with a pattern that makes a board; for
        // refused content the controller stays null.
        SB::StarBox& model() const { return *handler->controller()->starbox(); }
        // Nodes and pivots are both children of the board, so their local positions can be
        // compared directly.
        Engine::Vector3 Anchor(int x, int y) const {
            return nodes->PivotAt(x, y)->transform()->localPosition();
        }
    };

    // A star box puzzle over a 3 x 3 anchor grid, a node object on every non-empty cell of `rows`
    // and the given sticks, each with a view under the board.
    Box Make(const std::string& pattern, const std::vector<std::vector<int>>& rows,
             std::vector<std::shared_ptr<SB::Stick>> sticks = {}) {
        Box b;
        auto* root = Engine::GameObject::Create("StarBox");
        b.puzzle = root->AddComponent<SB::PuzzleStarBox>();
        b.puzzle->SetKey(Key("StarBox"));
        // Each event gets a sound name of its own, so Played and PlayedCount can tell which one
        // happened and how often.
        b.puzzle->sndMove = "SFX/Move";
        b.puzzle->sndRotate = "SFX/Rotate";
        b.puzzle->sndPtrDown = "SFX/PtrDown";
        b.puzzle->sndPtrUp = "SFX/PtrUp";
        b.puzzle->sndUnlock = "SFX/Unlock";
        b.handler = root->AddComponent<SB::StarBoxHandler>();
        b.handler->boxPattern = pattern;
        auto* boxObject = Child(root, "Box");
        b.boxModel = boxObject->AddComponent<SB::StarBoxModel>();
        b.boxModel->rotateBoxTransform = boxObject->transform();
        // A turn takes 0.2 seconds and the fall after it another 0.2, which is why the tests wait
        // 0.5 seconds after a command for the board to settle.
        b.boxModel->rotateParam.duration = 0.2f;
        b.board = Child(boxObject, "Board")->transform();
        b.nodes = root->AddComponent<SB::StarNodeModel>();
        b.nodes->tweenParam.duration = 0.2f;
        // Both grids get their full size first, since the loop below writes the cells by index.
        b.nodes->pivotGrid.rows.assign(3, std::vector<Engine::Ref<Engine::GameObject>>(3));
        b.nodes->nodesGrid.rows.assign(3, std::vector<Engine::Ref<Engine::GameObject>>(3));
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                auto* pivot = Child(b.board->gameObject(), "Pivot" + std::to_string(x) + std::to_string(y));
                // Rows run downward, so y is negated: cell (1, 2) sits at (100, -200).
                pivot->transform()->SetLocalPosition({x * kStep, -y * kStep, 0});
                b.nodes->pivotGrid.rows[y][x] = pivot;
                // rows may be shorter than the board or empty. Cells it does not cover get no node
                // object, whatever the pattern has there, so a test can have Obstacles on the
                // board with nothing to show for them.
                if (y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size()) &&
                    rows[y][x] != 0) {
                    // The node is not positioned here; entering the puzzle is what places it on
                    // its anchor.
                    auto* node = Child(b.board->gameObject(), "Node" + std::to_string(x) + std::to_string(y));
                    b.nodes->nodesGrid.rows[y][x] = node;
                    b.nodeObjects.push_back(node);
                }
            }
        }
        b.sticks = root->AddComponent<SB::StickModel>();
        for (size_t i = 0; i < sticks.size(); ++i) {
            auto* view =
                Child(b.board->gameObject(), "Stick" + std::to_string(i))->AddComponent<SB::StickBehavior>();
            view->moveUnit = kStep;
            view->moveParam.duration = 0.1f;
            b.stickViews.push_back(view);
            SB::StickData data;
            // This is the authored stick. Entering the puzzle makes a play copy of it, so moves
            // have to be read from runtimeStickData and not from the pointer passed in.
            data.stick = sticks[i];
            data.behavior = view;
            data.inputType = SB::InputType::Cmd_Push;  // not copied: a stick starts pulling
            b.sticks->stickDatas.push_back(data);
        }
        b.handler->boxModel = b.boxModel;
        b.handler->stickModel = b.sticks;
        b.handler->nodeModel = b.nodes;
        b.runner = root->AddComponent<SB::AutoRunner>();
        b.runner->handler = b.handler;
        b.runner->stepWait = 100;
        b.puzzle->autoRunner = b.runner;
        // A win alone does not complete the puzzle; it completes after this listener reports that
        // all items are picked.
        b.listener = Child(root, "Reward")->AddComponent<ItemPickupListener>();
        b.puzzle->itemListener = b.listener;
        return b;
    }
    Box MakeDefault() { return Make(kDefault, {{3, 1, 0}, {1, 2, 3}, {0, 2, 1}}); }
    // Start points lie on half coordinates, so a stick runs between cells and not through them:
    // (-0.5, 0.5) with direction (2, 0) lies between rows 0 and 1, across columns 0 and 1.
    static std::shared_ptr<SB::Stick> MakeStick(Engine::Vector2 start, Engine::Vector2 direction) {
        auto s = std::make_shared<SB::Stick>();
        s->startPoint = start;
        s->direction = direction;
        return s;
    }
    static void RunFor(float seconds) { Engine::World::Get().RunFor(seconds); }
};

// The tolerance is 0.01 on each axis, tiny beside the 100 units between anchors, so it forgives
// rounding but not a wrong cell.
bool Near(Engine::Vector3 a, Engine::Vector3 b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
}

// The route is one right turn, four left and two right, seven in all, which is the count of rotate
// sounds expected at the end. Each turn is given time to settle before the next.
TEST_F(StarBoxPuzzleTest, TheShortestWinPassesTheEnemyLineAndCompletesAfterTheRewardIsPicked) {
    Build({{"StarBox"}});
    Box b = MakeDefault();
    int shown = 0;
    static const char kToken = 0;
    // Only the address of kToken is passed on. As a static it lives longer than the listener that
    // was registered with it.
    b.puzzle->onPuzzleEnd.AddListener(Engine::Callback<>::Make(this, &kToken, [&shown] { ++shown; }));
    Engine::LogCapture log;
    EnterAs(b.puzzle, PuzzleState::Current);
    ASSERT_NE(b.handler->controller(), nullptr);

    // Right shoulder: a clockwise quarter turn, gravity toward larger columns.
    b.puzzle->OnRightButtonPress();
    EXPECT_EQ(b.model().gravity(), (SB::Vector2Int{1, 0}));
    RunFor(0.5f);
    for (int i = 0; i < 4; ++i) {
        b.puzzle->OnLeftButtonPress();
        RunFor(0.5f);
    }
    // The fourth turn completed an Enemy line: silent, the puzzle goes on.
    EXPECT_FALSE(Played("SFX/Unlock"));
    EXPECT_FALSE(b.puzzle->IsFinalStep());
    EXPECT_FALSE(log.Contains("Win!"));
    b.puzzle->OnRightButtonPress();
    RunFor(0.5f);
    b.puzzle->OnRightButtonPress();
    RunFor(0.5f);

    EXPECT_TRUE(log.Contains("Win! on complete event triggered"));
    EXPECT_EQ(PlayedCount("SFX/Unlock"), 1u);
    EXPECT_EQ(PlayedCount("SFX/Rotate"), 7u);
    EXPECT_TRUE(Played("SFX/Move"));
    EXPECT_TRUE(b.puzzle->IsFinalStep());
    EXPECT_FALSE(b.puzzle->CanBack());
    EXPECT_FALSE(b.puzzle->ShowBackBtn());
    EXPECT_EQ(shown, 1);

    // Solved: the shoulders are off, the box's own drag still turns it.
    const SB::Vector2Int gravity = b.model().gravity();
    // The gravity was saved just before, so an unchanged value shows that the press was ignored.
    b.puzzle->OnRightButtonPress();
    EXPECT_EQ(b.model().gravity(), gravity);
    // A drag of 95 is well past the quarter turn threshold, so the release asks for a turn even
    // though the shoulder button no longer does.
    b.boxModel->DragBy(95);
    b.boxModel->Release();
    EXPECT_NE(b.model().gravity(), gravity);
    RunFor(0.5f);

    // Checked before and after the items are picked, so that the win by itself cannot pass for
    // completion.
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/StarBox"));
    b.listener->OnItemAllPicked.Invoke();
    RunFor(1.0f);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/StarBox"));
}

TEST_F(StarBoxPuzzleTest, ABoxDragAsksForAQuarterOrHalfTurnPastItsThresholdsOrSwingsBack) {
    Build({{"StarBox"}});
    // A sum of 30 asks for nothing and 31 asks for a quarter turn; by 121 it is a half turn. The
    // request keeps the sign of the drag, so -200 gives -180 and not a turn the other way. The sum
    // wraps only past a full turn: 200 + 190 = 390 becomes 30, which is below the threshold, while
    // 200 stays as it is.
    const struct {
        std::vector<float> drags;
        std::vector<float> requests;
        float sumAfter;
    } cases[] = {
        {{25}, {}, 25},      {{31}, {90}, 31},     {{121}, {180}, 121},    {{-130}, {-180}, -130},
        {{200}, {180}, 200}, {{200, 190}, {}, 30}, {{-200}, {-180}, -200},
    };
    for (const auto& c : cases) {
        // The remaining sum differs in every case, so it is enough to name the one that failed.
        SCOPED_TRACE(c.sumAfter);
        auto* go = Engine::GameObject::Create("Box");
        auto* model = go->AddComponent<SB::StarBoxModel>();
        model->rotateBoxTransform = go->transform();
        model->rotateParam.duration = 0.1f;
        model->Init();
        std::vector<float> requests;
        // The subscription writes into requests, a local of this pass, so it has to be disposed
        // before the pass ends.
        auto sub = model->dragToRotateObservable().Subscribe([&](float d) { requests.push_back(d); });
        Engine::PointerEventData data;
        model->OnPointerDown(data);
        for (float d : c.drags) model->DragBy(d);
        model->Release();
        EXPECT_EQ(requests, c.requests);
        EXPECT_FLOAT_EQ(model->sumDelta(), c.sumAfter);
        // No handler is attached here, so nothing answers a request with a turn. Only the cases
        // that ask for none can be checked for the box's final rotation.
        if (c.requests.empty()) {
            RunFor(0.2f);  // swung back to where it stood
            EXPECT_LT(Engine::Quaternion::Angle(go->transform()->rotation(), Engine::Quaternion::identity()),
                      0.1f);
        }
        sub.Dispose();
        Engine::Object::Destroy(go);
        Tick();
    }
}

// The two drags add up to 200, which asks for 180 degrees. Gravity goes from (0, 1) over (1, 0) to
// (0, -1), yet the rotate sound plays once because it is a single command.
TEST_F(StarBoxPuzzleTest, AHalfTurnReleaseIsOneCommandOfTwoClockwiseTurns) {
    Build({{"StarBox"}});
    Box b = MakeDefault();
    EnterAs(b.puzzle, PuzzleState::Current);
    Engine::PointerEventData data;
    b.boxModel->OnPointerDown(data);
    b.boxModel->DragBy(120);
    b.boxModel->DragBy(80);
    b.boxModel->OnPointerUp(data);
    EXPECT_EQ(b.model().gravity(), (SB::Vector2Int{0, -1}));
    EXPECT_EQ(PlayedCount("SFX/Rotate"), 1u);
    RunFor(0.5f);
    // Settled upside down: a half turn about the box's backward axis from where it started.
    EXPECT_TRUE(b.boxModel->rotateBoxTransform->rotation() == Engine::Quaternion::AngleAxis(180, {0, 0, -1}));
    // The arrow keys ask for quarter turns too.
    Engine::Keyboard::Press(Engine::KeyCode::LeftArrow);
    // One frame is enough: gravity changes when the key is read, not when the turn's animation
    // ends. A left turn takes back one of the two clockwise quarters, from (0, -1) to (1, 0).
    Tick();
    EXPECT_EQ(b.model().gravity(), (SB::Vector2Int{1, 0}));
}

TEST_F(StarBoxPuzzleTest, TheTurningSoundStopsShortlyAfterTheDragRests) {
    Build({{"StarBox"}});
    auto* go = Engine::GameObject::Create("Box");
    auto* ss = go->AddComponent<Tarn::Utilities::SoundSwitch>();
    ss->m_sound = "SFX/Turn";
    auto* model = go->AddComponent<SB::StarBoxModel>();
    model->rotateBoxTransform = go->transform();
    model->soundSwitch = ss;
    Tick();
    model->Init();
    // Six small moves, one per frame, add up to 12, too little to ask for a turn. The pointer is
    // never released, so the silence checked at the end can only come from the drag standing
    // still.
    for (int i = 0; i < 6; ++i) {
        model->DragBy(2);
        Tick();
    }
    EXPECT_TRUE(ss->isPlaying());
    Tick();  // the pointer rests, still down: the last window still holds a move
    EXPECT_TRUE(ss->isPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(ss->isPlaying());
}

// The handler first plays the fall as a whole; then the same fall is given straight to the node
// model to check its timing and its grid.
TEST_F(StarBoxPuzzleTest, ANodeFallingTwoCellsGlidesThereInOneStep) {
    Build({{"StarBox"}});
    Box b = Make("[[0,1,0],[0,0,0],[0,0,0]]", {{0, 1, 0}});
    EnterAs(b.puzzle, PuzzleState::Current);
    Engine::GameObject* node = b.nodes->NodeAt(1, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(Near(node->transform()->localPosition(), b.Anchor(1, 0)));
    b.handler->Rotate(0).Forget();  // no turn, one tick: after the (empty) turn the node falls
    RunFor(0.5f);
    EXPECT_EQ(b.nodes->NodeAt(1, 2), node);
    EXPECT_TRUE(Near(node->transform()->localPosition(), b.Anchor(1, 2)));
    // The sound belongs to the fall, not to the cell: two cells make one sound.
    EXPECT_EQ(PlayedCount("SFX/Move"), 1u);

    // The two single-cell moves of that fall start together: one step's time brings the node
    // to its last cell, and the grid follows at once, so a following command sees it.
    b.nodes->Reset();
    ASSERT_EQ(b.nodes->NodeAt(1, 0), node);
    // The lists are read in pairs and in order: (1, 0) to (1, 1), then (1, 1) to (1, 2). The
    // second pair starts from the cell the first has just filled, so swapping them would leave the
    // node in the middle.
    auto moving = b.nodes->DoNodesMove({{1, 0}, {1, 1}}, {{1, 1}, {1, 2}});
    // No time has passed yet: the grid already holds the final cell while the object is still on
    // its way.
    EXPECT_EQ(b.nodes->NodeAt(1, 2), node);
    EXPECT_EQ(b.nodes->NodeAt(1, 0), nullptr);
    EXPECT_EQ(b.nodes->NodeAt(1, 1), nullptr);
    // 0.25 seconds is longer than one step of 0.2 but shorter than two, so moves played one after
    // the other would not be finished here.
    RunFor(0.25f);
    EXPECT_TRUE(moving.IsCompleted());
    EXPECT_TRUE(Near(node->transform()->localPosition(), b.Anchor(1, 2)));
    // A move from a cell without a node, or to one outside the grid, changes nothing.
    b.nodes->DoNodesMove({{0, 0}, {1, 2}}, {{0, 1}, {1, 7}}).Forget();
    EXPECT_EQ(b.nodes->NodeAt(1, 2), node);
}

TEST_F(StarBoxPuzzleTest, CommandingAnotherStickPutsTheLastOneBackFirst) {
    Build({{"StarBox"}});
    // Two sticks clear of every fall, one along x and one along y.
    Box b = Make("[[0,0,0],[0,0,0],[3,3,3]]", {},
                 {MakeStick({-0.5f, -0.5f}, {1, 0}), MakeStick({2.5f, -0.5f}, {0, 1})});
    EnterAs(b.puzzle, PuzzleState::Current);
    const auto& records = b.sticks->runtimeStickData();
    ASSERT_EQ(records.size(), 2u);
    // Make authored this stick as Cmd_Push, so reading Cmd_Pull shows that the record sets its own
    // starting command.
    EXPECT_EQ(records[0]->inputType, SB::InputType::Cmd_Pull);
    EXPECT_NE(records[0]->stick, b.sticks->stickDatas[0].stick);  // a play copy

    // A pull shifts the model's start point one unit against the direction, from -0.5 to -1.5, and
    // counts currentMove down to -1. Both are checked before any time runs, as only the view needs
    // time to move.
    b.handler->MoveStick(0).Forget();
    EXPECT_EQ(records[0]->stick->currentMove, -1);
    EXPECT_FLOAT_EQ(records[0]->stick->startPoint.x, -1.5f);
    RunFor(0.3f);
    // A pull moves the view by (u.x, -u.y) steps: out along +x here.
    EXPECT_TRUE(Near(b.stickViews[0]->transform()->localPosition(),
                     b.stickViews[0]->startPosition() + Engine::Vector3{kStep, 0, 0}));

    b.handler->MoveStick(1).Forget();
    // The first stick is already home in the model, its start back from -1.5 to -0.5, by the time
    // the call for the second one returns.
    EXPECT_EQ(records[0]->stick->currentMove, 0);
    EXPECT_FLOAT_EQ(records[0]->stick->startPoint.x, -0.5f);
    EXPECT_EQ(records[1]->stick->currentMove, -1);
    EXPECT_EQ(b.model().sticks().size(), 2u);
    // The board and the record share one stick object, so a move made through the record is at
    // once seen by the board's falls.
    EXPECT_EQ(b.model().sticks()[0], records[0]->stick);
    RunFor(0.3f);
    EXPECT_TRUE(Near(b.stickViews[0]->transform()->localPosition(), b.stickViews[0]->startPosition()));
    // The second stick points along y, which is flipped for the view: a unit of (0, 1) becomes one
    // step of 100 downward.
    EXPECT_TRUE(Near(b.stickViews[1]->transform()->localPosition(),
                     b.stickViews[1]->startPosition() + Engine::Vector3{0, -kStep, 0}));
    // A stick's pointer presses and releases play their sounds.
    Engine::PointerEventData data;
    b.stickViews[1]->OnPointerDown(data);
    b.stickViews[1]->OnPointerUp(data);
    EXPECT_EQ(PlayedCount("SFX/PtrDown"), 1u);
    EXPECT_EQ(PlayedCount("SFX/PtrUp"), 1u);
}

TEST_F(StarBoxPuzzleTest, AStickDraggedPartWaySnapsToTheNearestStepAndReportsManual) {
    Build({{"StarBox"}});
    // A stick two long across the Player's fall from (0, 0) to (0, 1).
    auto stick = MakeStick({-0.5f, 0.5f}, {2, 0});
    // The Obstacle row at the bottom is the floor for the Player's fall, so once the stick is out
    // of the way the Player stops in row 1.
    Box b = Make("[[1,0,0],[0,0,0],[3,3,3]]", {{1}}, {stick});
    EnterAs(b.puzzle, PuzzleState::Current);
    SB::StickBehavior* view = b.stickViews[0];
    const Engine::Vector3 start = view->startPosition();
    const auto& record = b.sticks->runtimeStickData()[0];

    Engine::PointerEventData data;
    data.position = {0, 0};
    view->OnBeginDrag(data);
    data.position = {160, 40};  // 1.6 steps along its axis; the other axis is kept
    view->OnDrag(data);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, start.x + 160);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, start.y);
    // The stick is two cells long, so its view can go out 2 * 100 = 200 at most, however far the
    // pointer goes.
    data.position = {400, 40};  // held at its length
    view->OnDrag(data);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, start.x + 200);
    // The way back counts from the farthest pointer position, 400, and not from where the limit
    // was reached: 200 - 40 = 160. Measured from the start of the drag, 360 would still be held at
    // 200.
    data.position = {360, 40};  // back 40 from the pointer's farthest: 1.6 steps again
    view->OnDrag(data);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, start.x + 160);
    view->OnEndDrag(data);

    // 1.6 steps round to 2, and outward moves count as negative.
    EXPECT_EQ(record->stick->currentMove, -2);
    EXPECT_EQ(record->inputType, SB::InputType::Manual);
    // Fully out, it frees the fall: the Manual report ticked the board.
    EXPECT_EQ(b.model().data()[2][0].type, SB::NodeType::Obstacle);
    // Two steps out, the stick spans -2.5 to -0.5 and no longer lies under column 0.
    EXPECT_EQ(b.model().data()[1][0].type, SB::NodeType::Player);
    RunFor(0.3f);
    EXPECT_TRUE(Near(view->transform()->localPosition(), start + Engine::Vector3{2 * kStep, 0, 0}));
    // A drag did not move the commanded position: the next commanded step starts from there.
    EXPECT_TRUE(Near(view->currentPosition(), start));

    // Dragged back home it snaps to 0 and is reported, pushing the stick fully in.
    data.position = {0, 0};
    view->OnBeginDrag(data);
    // From 200 out, a drag of -190 leaves the view 10 from home, a tenth of a step, which rounds
    // to 0.
    data.position = {-190, 0};
    view->OnDrag(data);
    view->OnEndDrag(data);
    EXPECT_EQ(record->stick->currentMove, 0);

    // A report from a view the model does not know changes nothing.
    Engine::LogCapture log;
    // This view is never listed in stickDatas, so the model holds no record for it.
    auto* stranger = Child(b.board->gameObject(), "Stranger")->AddComponent<SB::StickBehavior>();
    b.sticks->UpdateModel({SB::InputType::Cmd_Pull, stranger});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "StickBehavior not found in the collection"));
}

TEST_F(StarBoxPuzzleTest, TheSkipPlaysTheStoredMovesAndAnUnknownOneIsLoggedAndPassed) {
    Build({{"StarBox"}});
    Box b = MakeDefault();
    // Checks the moves a new runner comes with, so it has to stand before the list is replaced
    // below.
    EXPECT_EQ(b.runner->autoMoves.size(), 23u);
    // The unknown value stands between two turns, so the second turn shows that the run went on
    // after it. The box was made without sticks, so Pull1 at the end has none to move.
    b.runner->autoMoves = {SB::Move::RotateClockWise, static_cast<SB::Move>(42), SB::Move::RotateClockWise,
                           SB::Move::Pull1};
    EnterAs(b.puzzle, PuzzleState::Current);
    std::vector<BoundSkipOperation> skips = FindSkipOperations(*b.puzzle);
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0].name, "AutoRun");
    Engine::LogCapture log;
    skips[0].invoke().Forget();
    // invoke returns before the moves have been played, so the run needs this time to get through
    // the list.
    RunFor(3.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Unknown move: 42"));
    EXPECT_EQ(PlayedCount("SFX/Rotate"), 2u);
    // Two clockwise quarters from (0, 1) end at (0, -1).
    EXPECT_EQ(b.model().gravity(), (SB::Vector2Int{0, -1}));
}

TEST_F(StarBoxPuzzleTest, ContentThatMakesNoBoardLeavesThePuzzleInert) {
    Build({{"StarBox"}});
    // Three ways to make no board: no rows, a second row shorter than the first, and text that
    // does not parse.
    for (const char* pattern : {"[]", "[[1,2,0],[1]]", "not json"}) {
        SCOPED_TRACE(pattern);
        // A new capture for each pattern, so an error logged for an earlier one cannot satisfy the
        // count.
        Engine::LogCapture log;
        Box b = Make(pattern, {});
        EnterAs(b.puzzle, PuzzleState::Current);
        EXPECT_EQ(b.handler->controller(), nullptr);
        EXPECT_GT(log.Count(Engine::LogType::Error), 0u);
        // With no controller, a button press and a stick command must both return without effect;
        // the index 3 names no stick either.
        b.puzzle->OnRightButtonPress();
        b.handler->MoveStick(3).Forget();
        RunFor(0.3f);
        EXPECT_FALSE(Played("SFX/Rotate"));
        Engine::Object::Destroy(b.puzzle->gameObject());
        Tick();
    }
    Engine::LogCapture log;
    auto* go = Engine::GameObject::Create("Bare");
    auto* puzzle = go->AddComponent<SB::PuzzleStarBox>();
    puzzle->SetKey(Key("StarBox"));
    // The handler gets none of its three models, so this Init fails for missing references and not
    // for a bad pattern.
    go->AddComponent<SB::StarBoxHandler>();
    puzzle->Init();  // no models: logged, inert
    puzzle->OnLeftButtonPress();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "required"));
}

TEST_F(StarBoxPuzzleTest, TheShadowKeepsItsWorldOffsetAndTakesTheTargetsTurn) {
    Build({{"StarBox"}});
    auto* target = Engine::GameObject::Create("Box");
    auto* shadow = Engine::GameObject::Create("Shadow")->AddComponent<SB::StarBoxShadow>();
    shadow->transform()->SetPosition({10, -20, 0});
    shadow->followTarget = target->transform();
    // The shadow has to take up its offset, (10, -20), while both objects still stand where they
    // were placed; after the target has moved, the difference would be another one.
    Tick(3);
    target->transform()->SetPosition({100, 0, 0});
    target->transform()->SetRotation(Engine::Quaternion::AngleAxis(90, {0, 0, -1}));
    Tick();
    // The offset is added as it is: 100 + 10 and 0 - 20. If it turned with the target, a clockwise
    // quarter would make it (-20, -10) and put the shadow at (80, -10).
    EXPECT_TRUE(Near(shadow->transform()->position(), {110, -20, 0}));
    EXPECT_TRUE(shadow->transform()->rotation() == target->transform()->rotation());
}

TEST_F(StarBoxPuzzleTest, ObjectGridsReadRowsOfReferencesByCell) {
    Build({{"StarBox"}});
    // The second row of pivotGrid is one cell short on purpose, and nodesGrid uses null for cells
    // without a node. The names refer to the children listed in the same tree.
    auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "Grid",
        "components": [{"$type": "StarNodeModel",
                        "pivotGrid": [[{"$object": "A"}, {"$object": "B"}], [{"$object": "C"}]],
                        "nodesGrid": [[null, {"$object": "B"}], [{"$object": "C"}, null]]}],
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})"));
    Engine::GameObject* go = Engine::Instantiate(Engine::Prefab(tree, "Grid"));
    ASSERT_NE(go, nullptr);
    auto* model = go->GetComponent<SB::StarNodeModel>();
    ASSERT_NE(model, nullptr);
    // The width stays 2 although the second row has only one entry.
    EXPECT_EQ(model->pivotGrid.width(), 2);
    EXPECT_EQ(model->pivotGrid.height(), 2);
    // Get takes the column first, the reverse of the stored order: (1, 0) is the second entry of
    // the first row.
    ASSERT_NE(model->pivotGrid.Get(1, 0), nullptr);
    EXPECT_EQ(model->pivotGrid.Get(1, 0)->name(), "B");
    EXPECT_EQ(model->pivotGrid.Get(0, 1)->name(), "C");
    EXPECT_EQ(model->pivotGrid.Get(1, 1), nullptr);  // missing from the short row
    EXPECT_EQ(model->pivotGrid.Get(2, 0), nullptr);  // outside
    // Negative indices give null like those past the end, so callers can ask for a neighbouring
    // cell without checking the range first.
    EXPECT_EQ(model->pivotGrid.Get(0, -1), nullptr);
    EXPECT_EQ(model->nodesGrid.Get(0, 0), nullptr);  // null: no node there
    model->Init();
    // After Init the node lookup answers from nodesGrid. Both grids name B in this cell, so it
    // must be the very same object.
    EXPECT_EQ(model->NodeAt(1, 0), model->pivotGrid.Get(1, 0));
    EXPECT_EQ(model->PivotAt(1, 1), nullptr);
}

}  // namespace
