// The bench view for star box boards and its two loose helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/StarBox/Prototype/PhysicsStick.h"
#include "game/Puzzles/StarBox/Prototype/RotateByKeyboard.h"
#include "game/Puzzles/StarBox/Prototype/StarboxView.h"
#include "game/Puzzles/StarBox/Prototype/StickBehavior.h"
#include "tests/FreshWorld.h"

namespace {

using namespace Tarn::Puzzles::StarBox;
namespace Proto = Tarn::Puzzles::StarBox::Prototype;

// Fixture for the prototype view. MakeView puts together a board view with one template object per
// node type and returns it once it has run a frame; the tests then drive it with key presses and
// pointer presses and read back both the board and the scene objects that show it.
class StarBoxPrototypeTest : public TarnTest::FreshWorld {
protected:
    // The object stays inactive until its pairs and sticks are filled in, and is then activated
    // and given one frame. Callers read the board as soon as this returns, so the view must have
    // built it from complete fields by then.
    Proto::StarboxView* MakeView(std::vector<std::shared_ptr<Stick>> sticks = {}) {
        auto* go = Engine::GameObject::Create("Bench");
        go->SetActive(false);
        auto* view = go->AddComponent<Proto::StarboxView>();
        for (NodeType type : {NodeType::Player, NodeType::Enemy, NodeType::Obstacle}) {
            auto* templ = Engine::GameObject::Create("Template" + std::to_string(static_cast<int>(type)));
            view->pairs.push_back({type, templ});
        }
        view->sticks = std::move(sticks);
        go->SetActive(true);
        world().RunFrames(1);
        return view;
    }
    // The handler interface is reached by a cast across from the component, so target has to
    // implement IPointerDownHandler: otherwise the cast gives null and there is nothing to call.
    static void Press(Engine::MonoBehaviour* target) {
        Engine::PointerEventData data;
        dynamic_cast<Engine::IPointerDownHandler*>(target)->OnPointerDown(data);
    }
};

TEST_F(StarBoxPrototypeTest, TheDefaultBoardShowsSevenNodesWithRowZeroOnTop) {
    Proto::StarboxView* view = MakeView();
    ASSERT_NE(view->starbox(), nullptr);
    int copies = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Node& node = view->starbox()->data()[y][x];
            if (node.isEmpty()) {
                EXPECT_EQ(node.metadata, nullptr);
                continue;
            }
            ASSERT_NE(node.metadata, nullptr);
            Engine::GameObject* copy = node.metadata->instance.get();
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->transform()->parent(), view->transform());
            EXPECT_FLOAT_EQ(copy->transform()->position().x, static_cast<float>(x));
            // Rows count downward while the scene's y grows upward, so row 0 stands at 3, row 1 at
            // 2 and row 2 at 1.
            EXPECT_FLOAT_EQ(copy->transform()->position().y, static_cast<float>(3 - y));
            ++copies;
        }
    EXPECT_EQ(copies, 7);

    // Right arrow: a clockwise turn and a tick; the copies follow their nodes.
    Engine::Keyboard::Press(Engine::KeyCode::RightArrow);
    world().RunFrames(2);
    EXPECT_EQ(view->starbox()->gravity(), (Vector2Int{1, 0}));
    // Cells are indexed row first: [0][2] is column 2 of the top row.
    const Node& moved = view->starbox()->data()[0][2];  // the Player of (1, 0) slid right
    ASSERT_EQ(moved.type, NodeType::Player);
    EXPECT_FLOAT_EQ(moved.metadata->instance->transform()->localPosition().x, 2);
}

TEST_F(StarBoxPrototypeTest, PressesOnAStickStepItAndSpaceDoesNotPutItBack) {
    auto stick = std::make_shared<Stick>();
    stick->startPoint = {0.5f, -0.5f};
    stick->direction = {0, 3};
    // The list holds a shared pointer, so the test's own stick and the one in the view are the
    // same object and currentMove can be read from here.
    Proto::StarboxView* view = MakeView({stick});
    ASSERT_EQ(view->stickViews().size(), 1u);
    Engine::GameObject* line = view->stickViews()[0].gameObject.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name(), "stick");
    const auto& points = view->stickViews()[0].renderer->positions();
    ASSERT_EQ(points.size(), 2u);
    // The same 3 - y rule applies to sticks: the start at -0.5 gives 3.5, and the end at -0.5 + 3
    // = 2.5 gives 0.5.
    EXPECT_FLOAT_EQ(points[0].y, 3.5f);  // view y grows upward
    EXPECT_FLOAT_EQ(points[1].y, 0.5f);
    EXPECT_FLOAT_EQ(view->stickViews()[0].renderer->startWidth(), 0.1f);

    std::vector<int> positions;
    for (int i = 0; i < 3; ++i) {
        Press(line->GetComponent<Proto::StickBehavior>());
        positions.push_back(stick->currentMove);
    }
    // Moves outward count down from 0. After two the stick turns round, so the third press brings
    // it from -2 back to -1.
    EXPECT_EQ(positions, (std::vector<int>{-1, -2, -1}));
    // The stick is left one step out on purpose: at 0, a stick that was put back would look the
    // same as one left alone.
    Engine::Keyboard::Press(Engine::KeyCode::Space);
    world().RunFrames(2);
    EXPECT_EQ(stick->currentMove, -1);  // the board holds the same stick objects
}

TEST_F(StarBoxPrototypeTest, HelpersStepOutAndBackAndTurnByQuarters) {
    auto* go = Engine::GameObject::Create("Stick");
    auto* physics = go->AddComponent<Proto::PhysicsStick>();
    physics->direction = {1, 0};
    std::vector<float> xs;
    // Five presses are enough to see both turning points, at 2 and at 0. The positions are small
    // whole numbers, so the exact comparison of floats holds.
    for (int i = 0; i < 5; ++i) {
        Press(physics);
        xs.push_back(go->transform()->localPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 1, 0, 1}));

    auto* rotator = Engine::GameObject::Create("Rotator")->AddComponent<Proto::RotateByKeyboard>();
    auto* target = Engine::GameObject::Create("Target");
    rotator->rotateTarget = target->transform();
    Engine::Keyboard::Press(Engine::KeyCode::LeftArrow);
    world().RunFrames(2);
    EXPECT_LT(Engine::Quaternion::Angle(target->transform()->rotation(),
                                        Engine::Quaternion::AngleAxis(90, {0, 0, 1})),
              0.1f);
    // Rotate adds to the present turn: 90 from the key and -90 here cancel out to no rotation. No
    // frame is run in between, so the turn must be applied within the call.
    rotator->Rotate(-90);
    EXPECT_LT(Engine::Quaternion::Angle(target->transform()->rotation(), Engine::Quaternion::identity()),
              0.1f);
}

}  // namespace
