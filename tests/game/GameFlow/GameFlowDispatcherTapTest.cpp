// The dispatcher's actions started from a tap (PrevNP set): the camera first turns to the tapped
// point, with input locked while it moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Input/InputManager.h"
#include "game/NPs/NPHandlerBase.h"
#include "tests/game/GameFlow/ControllerRig.h"
#include "tests/game/View/ViewFixture.h"

namespace {

using namespace FlowTest;
using Type = GameFlow::GameFlowType;

const std::string kTap = "NPO/Tap";
const std::string kNowhere = "Cinema/Ch1/Nowhere";
const std::string kLock = "Puzzle/Ch1/Lock";

// Sets up one tappable point and a panorama view whose camera can turn. A start raised with kTap
// as its point therefore has to wait for the camera before the action itself can run.
class TapDispatch : public ViewTest::ViewFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        auto panorama = ViewTest::MakeView("Panorama", true);
        panorama->cameraPrefab = std::make_shared<Engine::Prefab>(
            std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "PanoramaCam",
                "components": [{"$type": "Camera"}, {"$type": "ViewCamera"}, {"$type": "CameraController"}]})")),
            "PanoramaCam");
        // The view is finished before it goes into the list that MakeManager takes, and the world
        // ticks once so that the view and its camera exist before the tap point is made.
        panorama->supportCameraController = true;
        views.push_back(panorama);
        MakeManager(views);
        Engine::World::Get().Tick();
        // A point 80 degrees to the side: the turn takes frames.
        auto* go = Engine::GameObject::Create("Tap");
        auto* np = go->AddComponent<NPHandlerBase>();
        np->SetKey(kTap);
        // The key is set only after AddComponent, so the object is switched off and on to run its
        // enable step again with kTap in place.
        go->SetActive(false);
        go->SetActive(true);
        go->transform()->SetPosition(Engine::Quaternion::Euler(0, 80, 0) * Engine::Vector3(0, 0, 5));
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }

    std::vector<std::shared_ptr<View>> views;
};

TEST_F(TapDispatch, CinemaHoldsTheFocusLockFromTheTurnUntilItEnds) {
    ControllerRig rig(
        std::vector<NodePlan>{{10101, {{Type::Cinema, kNowhere}}}, {10201, {{Type::NP_Click, "N2"}}}});
    rig.Enter();
    auto* input = Inputs::InputManager::I();
    // Relies on uids counting up by one: if this temporary lock gets 41, the focus lock is
    // expected to be 42. Creating another InputLock between this line and the focus request would
    // make the test watch the wrong lock.
    uint32_t focusUid = Inputs::InputLock().uid + 1;  // the next lock made is the focus lock
    rig.Raise(ActionType::Cinema, ActionState::Start, kNowhere, kTap);
    // The cinema lock is already held before the first tick, so input is not left open while the
    // turn is being prepared.
    EXPECT_TRUE(input->ContainsLock(rig.controller->m_cinemaLock.uid));
    Engine::World::Get().Tick();
    Engine::World::Get().Tick();
    EXPECT_TRUE(input->ContainsLock(focusUid)) << "the focus lock is on while the camera turns";
    EXPECT_FALSE(rig.bus.Saw("Cinema End " + kNowhere));
    Engine::World::Get().RunFor(5);
    EXPECT_TRUE(rig.bus.Saw("Cinema End " + kNowhere));
    EXPECT_FALSE(input->ContainsLock(focusUid));
    EXPECT_FALSE(input->ContainsLock(rig.controller->m_cinemaLock.uid));
    EXPECT_TRUE(rig.Open(10201));
}

TEST_F(TapDispatch, PuzzleLocksAllInputUntilTheTurnEndsAndItIsEntered) {
    ControllerRig rig(std::vector<NodePlan>{{10101, {{Type::Puzzle, kLock}}}});
    rig.Enter();
    auto* input = Inputs::InputManager::I();
    rig.Raise(ActionType::Puzzle, ActionState::Start, kLock, kTap);
    EXPECT_EQ(input->LockType(), Inputs::LockType::All);
    // Loading starts with the raise itself, while entering waits for the camera. The whole call
    // list is compared, so an early Enter or a second Load fails here too.
    EXPECT_EQ(Puzzles::PuzzleManager::I()->FlowCalls(), std::vector<std::string>{"Load " + kLock});
    Engine::World::Get().RunFor(5);
    EXPECT_EQ(Puzzles::PuzzleManager::I()->FlowCalls(),
              (std::vector<std::string>{"Load " + kLock, "Enter " + kLock}));
    EXPECT_EQ(input->LockType(), Inputs::LockType::None);
}

}  // namespace
