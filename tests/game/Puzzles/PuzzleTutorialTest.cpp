// The camera, drag and UI tutorials.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Input/DomainEvents/DragEvent.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Input/InputManager.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/Puzzles/Tutorial/CameraTutorialSequence.h"
#include "game/Puzzles/Tutorial/MoveDirectionUI.h"
#include "game/Puzzles/Tutorial/PuzzleTutorialCamera.h"
#include "game/Puzzles/Tutorial/PuzzleTutorialDrag.h"
#include "game/Puzzles/Tutorial/UITutorialHandle.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/game/GameFlow/FlowTestSupport.h"
#include "tests/game/View/ControlledCameraFixture.h"

using namespace Tarn;
using Engine::Quaternion;
using Puzzles::Tutorial::MoveDirectionUI;

namespace {

// The puzzle messages raised, as "End Puzzle/T/Key" lines.
class PuzzleMessages {
public:
    // The registration refers to this very object, so the destructor has to undo it before the
    // object goes away.
    PuzzleMessages() { Utilities::DomainEvents::Register<&PuzzleMessages::OnAction>(this); }
    ~PuzzleMessages() { Utilities::DomainEvents::Unregister<&PuzzleMessages::OnAction>(this); }
    const Engine::Lifetime& GetLifetime() const { return m_life; }
    std::vector<std::string> lines;

private:
    void OnAction(const std::shared_ptr<Common::ActionEvent>& e) {
        // Start messages and other action types are dropped, so a test may raise a puzzle's Start
        // itself without finding it in lines.
        if (e->Type == Common::ActionType::Puzzle && e->State == Common::ActionState::End)
            lines.push_back("End " + e->Value);
    }
    Engine::Lifetime m_life;
};

// A camera tutorial on a controlled camera, with four arrow objects whose active flags show which
// way the tutorial points.
class CameraTutorialTest : public ViewTest::ControlledCameraFixture {
protected:
    void SetUp() override {
        ControlledCameraFixture::SetUp();
        tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<Puzzles::PuzzleTutorialCamera>();
        tutorial->SetKey("Puzzle/T/CameraTutorial");
        // The answer lies at yaw 40, so a camera at 45 has to turn left and one at 20 right.
        tutorial->answerRotatationEuler = {0, 40, 0};
        tutorial->moveRange = {90, 45};
        auto* arrowGo = Engine::GameObject::Create("Arrow");
        // Kept inactive until the four directions are assigned; on activation the arrow already
        // shows one of them.
        arrowGo->SetActive(false);
        // The order matters: the assignments below pick the arrows by index, 0 to 3.
        for (const char* name : {"Left", "Right", "Up", "Down"}) {
            auto* a = Engine::GameObject::Create(name);
            a->transform()->SetParent(arrowGo->transform());
            arrows.push_back(a);
        }
        auto* arrow = arrowGo->AddComponent<MoveDirectionUI>();
        arrow->left = Engine::Ref<Engine::GameObject>(arrows[0]);
        arrow->right = Engine::Ref<Engine::GameObject>(arrows[1]);
        arrow->up = Engine::Ref<Engine::GameObject>(arrows[2]);
        arrow->down = Engine::Ref<Engine::GameObject>(arrows[3]);
        tutorial->directionUI = Engine::Ref<MoveDirectionUI>(arrow);
        arrowGo->SetActive(true);
    }
    void Face(float pitch, float yaw) {
        controller()->transform()->SetRotation(Quaternion::Euler(pitch, yaw, 0));
    }
    // Joins the names of all active arrows, so comparing with a single name also proves that the
    // other three are hidden. Two active arrows would read "Left Right", none an empty string.
    std::string Shown() const {
        std::string names;
        for (auto* a : arrows)
            if (a->activeSelf()) names += (names.empty() ? "" : " ") + a->name();
        return names;
    }
    // CheckRotateCorrect answers false as long as the scene has no snap controller, so tests that
    // expect a pass call this first.
    static void AddSnapController() {
        Engine::GameObject::Create("Snap")->AddComponent<PhotographySystem::PhotographySnapController>();
    }

    Puzzles::PuzzleTutorialCamera* tutorial = nullptr;
    std::vector<Engine::GameObject*> arrows;
};

TEST_F(CameraTutorialTest, TheOrientationPassesInsideItsSafeZoneOnlyAndTheArrowPointsTheWay) {
    Face(0, 45);
    EXPECT_EQ("Down", Shown()) << "the arrow starts with the zero direction";
    EXPECT_FALSE(tutorial->CheckRotateCorrect()) << "no snap controller in the scene";
    EXPECT_EQ("Left", Shown()) << "the arrow is updated all the same: 5 degrees to turn left";
    Face(0, 20);
    tutorial->CheckRotateCorrect();
    EXPECT_EQ("Right", Shown());
    // The yaw already matches the answer, which leaves the pitch of 30 as the only difference.
    Face(30, 40);
    tutorial->CheckRotateCorrect();
    EXPECT_EQ("Up", Shown()) << "looking down: turn up";

    AddSnapController();
    // With the answer at zero, the yaw given to Face is itself the error in degrees.
    tutorial->answerRotatationEuler = {0, 0, 0};
    struct Case {
        float yawOff;
        bool pass;
    } cases[] = {{0, true}, {9.9f, true}, {-9.9f, true}, {10, false}, {30, false}};
    // The limit is exclusive: 9.9 degrees passes on either side, 10 does not.
    for (const Case& c : cases) {
        Face(0, c.yawOff);
        EXPECT_EQ(c.pass, tutorial->CheckRotateCorrect()) << c.yawOff;
        // The difference has no sign, so -9.9 reads as 9.9. The tolerance absorbs the rounding of
        // going through a quaternion.
        EXPECT_NEAR(std::fabs(c.yawOff), tutorial->currentDiffDeg(), 1e-3) << c.yawOff;
    }
    Face(0, 0);
    tutorial->CheckRotateCorrect();
    // An exact comparison: facing the answer has to give 0, with no rounding remainder.
    EXPECT_EQ(0.0f, tutorial->currentDiffDeg());
    EXPECT_EQ("Down", Shown()) << "nothing left to turn: the zero direction shows Down";
}

// The cases bracket 50 on both sides: 47.5 and 52.9 pass, while 47 and 53 themselves fail.
TEST_F(CameraTutorialTest, TheFieldOfViewPassesStrictlyInsideItsSafeZone) {
    struct Case {
        float fov;
        bool pass;
    } cases[] = {{50, true}, {47.5f, true}, {52.9f, true}, {47, false}, {53, false}, {60, false}};
    for (const Case& c : cases) {
        tutorial->ForceFov(c.fov);
        // Makes sure the camera really has the new value; otherwise the check below would judge
        // the field of view of the previous case.
        ASSERT_FLOAT_EQ(c.fov, controller()->SlaveCamera()->fieldOfView());
        EXPECT_EQ(c.pass, tutorial->IsFocalLengthPass()) << c.fov;
    }
}

TEST_F(CameraTutorialTest, TheEndReleasesTheLockAndUnlocksTheCollectionInTheSavedDeviceData) {
    auto* input = Inputs::InputManager::I();
    tutorial->LockInput(Inputs::LockType::Click);
    // The second lock replaces the first, so Click is free again and a single release at the end
    // is enough.
    tutorial->LockInput(Inputs::LockType::Drag);
    EXPECT_FALSE(input->IsLock(Inputs::LockType::Click)) << "one lock at a time";
    EXPECT_TRUE(input->IsLock(Inputs::LockType::Drag));
    // The flag has to start out false, or finding it true later would say nothing about PuzzleEnd.
    ASSERT_FALSE(Common::DeviceCacher::DeviceData().IsCollectionUnlock);

    // Created before PuzzleEnd, since it hears only what is raised while it is registered.
    PuzzleMessages messages;
    tutorial->PuzzleEnd();
    EXPECT_FALSE(input->IsLock(Inputs::LockType::Drag));
    Tick(2);
    EXPECT_EQ(std::vector<std::string>{"End Puzzle/T/CameraTutorial"}, messages.lines);

    // Read back from the stored options.
    Common::DeviceCacher::Reset();
    // After the Reset the flag can't come from the copy in memory, so finding it true shows that
    // PuzzleEnd had it stored.
    Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Release, false);
    EXPECT_TRUE(Common::DeviceCacher::DeviceData().IsCollectionUnlock);
}

// The authored order: each hint alone until its step passes (camera mode on, the camera turned
// to the answer, a few seconds), several steps in one frame when they already hold, then the
// tutorial's end with the collection unlocked.
TEST_F(CameraTutorialTest, TheSequenceShowsEachHintUntilItsStepPassesAndThenEndsTheTutorial) {
    std::vector<Engine::GameObject*> hints;
    for (const char* name : {"Open", "Move", "Snap"}) {
        hints.push_back(Engine::GameObject::Create(name));
        // The hints start hidden, so whichever is seen later was shown by the sequence.
        hints.back()->SetActive(false);
        tutorial->uiObjects.emplace_back(hints.back());
    }
    tutorial->openCamera = Engine::Ref<Engine::GameObject>(hints[0]);
    tutorial->cameraMove = Engine::Ref<Engine::GameObject>(hints[1]);
    tutorial->snapHint = Engine::Ref<Engine::GameObject>(hints[2]);
    // Like Shown, it lists all active hints, so a single name means that the step's hint is alone
    // on screen.
    auto shownHint = [&] {
        std::string names;
        for (auto* h : hints)
            if (h->activeSelf()) names += (names.empty() ? "" : " ") + h->name();
        return names;
    };
    using Puzzles::Tutorial::TutorialHint;
    using Puzzles::Tutorial::TutorialWait;
    auto* sequence = tutorial->gameObject()->AddComponent<Puzzles::Tutorial::CameraTutorialSequence>();
    sequence->tutorial = Engine::Ref<Puzzles::PuzzleTutorialCamera>(tutorial);
    // The third value is the length of a Seconds wait; the two other kinds leave it at 0.
    sequence->steps = {{TutorialHint::OpenCamera, TutorialWait::CameraOn, 0},
                       {TutorialHint::CameraMove, TutorialWait::RotateCorrect, 0},
                       {TutorialHint::Snap, TutorialWait::Seconds, 1}};
    AddSnapController();
    // Yaw 90 is 50 degrees off the answer at 40, which keeps the second step from passing together
    // with the first.
    Face(0, 90);
    PuzzleMessages messages;

    Tick(3);
    EXPECT_EQ("Open", shownHint()) << "no camera view known: camera mode is not on";
    sequence->photoView = panorama;  // the active view stands in for camera mode
    Tick();
    EXPECT_EQ("Move", shownHint()) << "camera mode on; the camera is 50 degrees off the answer";
    EXPECT_EQ(1u, sequence->stepIndex());
    // Two degrees off the answer, inside the 10 degree zone; the step needs no exact match.
    Face(0, 38);
    Tick();
    EXPECT_EQ("Snap", shownHint());
    // The two runs enclose the one-second wait: 0.9 seconds is too short, and 0.2 more makes 1.1.
    Engine::World::Get().RunFor(0.9f);
    EXPECT_EQ("Snap", shownHint()) << "the last hint keeps its second";
    EXPECT_FALSE(Common::DeviceCacher::DeviceData().IsCollectionUnlock);
    Engine::World::Get().RunFor(0.2f);
    EXPECT_EQ("", shownHint()) << "the end hides every hint";
    // The index equals the number of steps once the last one has passed.
    EXPECT_EQ(3u, sequence->stepIndex());
    EXPECT_TRUE(Common::DeviceCacher::DeviceData().IsCollectionUnlock);
    Tick(2);
    EXPECT_EQ(std::vector<std::string>{"End Puzzle/T/CameraTutorial"}, messages.lines);
    // Many more frames with the sequence finished, to catch an end that is raised again on each
    // update.
    Tick(30);
    EXPECT_EQ(1u, messages.lines.size()) << "the tutorial ends once";

    // A sequence whose camera already faces the answer passes both waits in its first frame.
    auto* again = Engine::GameObject::Create("Again")->AddComponent<Puzzles::PuzzleTutorialCamera>();
    // The answer is set to the yaw the camera already has, so the rotation wait holds from the
    // start.
    again->answerRotatationEuler = {0, 38, 0};
    auto* quick = again->gameObject()->AddComponent<Puzzles::Tutorial::CameraTutorialSequence>();
    quick->tutorial = Engine::Ref<Puzzles::PuzzleTutorialCamera>(again);
    quick->photoView = panorama;
    quick->steps = {{TutorialHint::OpenCamera, TutorialWait::CameraOn, 0},
                    {TutorialHint::CameraMove, TutorialWait::RotateCorrect, 0},
                    {TutorialHint::Snap, TutorialWait::Seconds, 1}};
    Face(0, 38);
    Tick();
    // One frame takes the index from 0 to 2. It stops there because the Seconds wait can't be over
    // yet.
    EXPECT_EQ(2u, quick->stepIndex()) << again->currentDiffDeg();
}

// An unload in the middle of a tutorial must not leave the player without input. Click stands for
// the types that All covers.
TEST_F(CameraTutorialTest, UnloadingReleasesTheLock) {
    tutorial->LockInput(Inputs::LockType::All);
    tutorial->OnUnload();
    EXPECT_FALSE(Inputs::InputManager::I()->IsLock(Inputs::LockType::Click));
}

// Over the demo pack's settings (the puzzle table a completion reads).
class TutorialTest : public TarnTest::FreshWorld {
protected:
    // The demo is loaded once the FreshWorld base has been built, and before the test body creates
    // its objects.
    TutorialTest() { FlowTest::LoadDemo(); }
};

// The sum adds the squared length of each rotation delta, from drags and the right stick alike: 9
// + 1 = 10, which only equals the target, then 0.25 more passes it at 10.25.
TEST_F(TutorialTest, TheDragTutorialCompletesPastItsSummedTargetAndAsksAgainAfterwards) {
    auto* drag = Engine::GameObject::Create("Drag")->AddComponent<Puzzles::PuzzleTutorialDrag>();
    drag->SetKey("Puzzle/T/Drag");
    drag->Init();
    PuzzleMessages messages;
    auto dragBy = [](Engine::Vector3 d) {
        Inputs::DragEvent e;
        e.RotationDelta = d;
        Utilities::DomainEvents::Raise(e);
    };
    dragBy({3, 0, 0});  // 9
    Inputs::RightStickEvent stick;
    stick.RotationDelta = {1, 0};
    Utilities::DomainEvents::Raise(stick);  // 10: not past it
    world().RunFrames(2);
    // Reaching the target exactly is not enough; the sum has to go beyond it.
    EXPECT_TRUE(messages.lines.empty());
    EXPECT_FLOAT_EQ(10.0f, drag->dragDeltaSum());
    dragBy({0, 0.5f, 0});  // 10.25
    world().RunFrames(2);
    EXPECT_EQ(std::vector<std::string>{"End Puzzle/T/Drag"}, messages.lines);
    // Adds just 0.01, to 10.26. The sum is already past the target, so any further drag raises the
    // End message again.
    dragBy({0.1f, 0, 0});
    world().RunFrames(2);
    EXPECT_EQ(2u, messages.lines.size()) << "a later drag asks again (the flow completes once)";

    // After this hook the tutorial stops counting. The next drag would add 25, yet the sum stays
    // at 10.26.
    drag->OnCompleted().Forget();
    dragBy({5, 0, 0});
    EXPECT_NEAR(10.26f, drag->dragDeltaSum(), 1e-4) << "nothing counted after the completion hook";
}

// Two hints of one puzzle blink; a click stops the blink started last, fades the clicked image
// in and ends the puzzle, also again after the puzzle has ended.
TEST_F(TutorialTest, AUITutorialClickStopsTheLastBlinkAndEndsThePuzzle) {
    auto makeButton = [](const std::string& name) {
        auto* go = Engine::GameObject::Create(name);
        auto* image = go->AddComponent<Engine::Image>();
        // Off at first, so an image found enabled later was switched on by the Start message.
        image->SetEnabled(false);
        return go->AddComponent<Engine::Button>();
    };
    Engine::Button* bag = makeButton("Bag");
    Engine::Button* menu = makeButton("Menu");
    Engine::Button* camera = makeButton("Camera");
    auto* handle = Engine::GameObject::Create("UITutorial")->AddComponent<Puzzles::UITutorialHandle>();
    const std::string key = "Puzzle/T/UI";
    using Pair = Puzzles::UITutorialHandle::Pair;
    handle->EnableSetting = {Pair{key, Engine::Ref<Engine::Button>(camera)}};
    // Belongs to another puzzle's key. The camera image has to stay on when the Start of this
    // puzzle is raised, so rows with a different key must be ignored.
    handle->DisableSetting = {Pair{"Puzzle/T/Other", Engine::Ref<Engine::Button>(camera)}};
    // The order counts: Menu comes second, so its blink is the one started last and the one
    // handle->sequence() returns.
    handle->WaitClickSetting = {Pair{key, Engine::Ref<Engine::Button>(bag)},
                                Pair{key, Engine::Ref<Engine::Button>(menu)}};
    // Gives the handle a frame in the world before the Start message is raised.
    world().Tick();
    PuzzleMessages messages;
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Puzzle, Common::ActionState::Start, key));
    auto image = [](Engine::Button* b) { return b->GetComponent<Engine::Image>(); };
    EXPECT_TRUE(image(camera)->enabled());
    EXPECT_TRUE(image(bag)->enabled());
    EXPECT_EQ(0.0f, image(bag)->color().a) << "a blink starts dark";
    world().RunFor(0.5f);
    EXPECT_GT(image(menu)->color().a, 0.2f);
    // Keeps its own handle to Menu's blink, so the test can still ask about that blink after the
    // click.
    Engine::Sequence last = handle->sequence();
    ASSERT_TRUE(last.IsActive());

    // Bag is clicked although Menu's blink was started last, which shows that the stop goes by
    // start order and not by the button pressed.
    bag->Press();
    EXPECT_FALSE(last.IsActive()) << "the blink started last (Menu's) has stopped";
    // No frame runs between the click and this check, so the End message is raised within Press
    // itself.
    EXPECT_EQ(std::vector<std::string>{"End " + key}, messages.lines);
    world().RunFor(0.6f);
    EXPECT_FLOAT_EQ(0.0f, image(menu)->color().a) << "stopped at its end";

    // Menu's image is at alpha 0 after its blink stopped, so the 1 read below comes from this
    // click's fade.
    menu->Press();
    world().RunFor(0.6f);
    EXPECT_FLOAT_EQ(1.0f, image(menu)->color().a) << "the clicked image faded in";
    EXPECT_EQ(2u, messages.lines.size()) << "a later click ends it again";
}

}  // namespace
