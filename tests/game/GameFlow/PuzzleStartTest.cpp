// The dispatcher's puzzle start when the puzzle cannot be made or shown: one error line, and all
// input and the gamepad broadcast given back, so the player is never left locked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "game/Analytics/Demo/PuzzleStartAnalyticsEvent.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/SettingManager.h"
#include "tests/game/GameFlow/ControllerRig.h"
#include "tests/game/Puzzles/PuzzleRig.h"
#include "tests/game/View/ControlledCameraFixture.h"

using Engine::LogType;

namespace {

const std::string kFailed = "[Main] Puzzle start failed";

std::vector<std::string> StartErrors(const Engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.Messages(LogType::Error))
        if (line.starts_with(kFailed)) lines.push_back(line);
    return lines;
}

void RaiseStart(const std::string& key, const std::string& prevNP = "") {
    Tarn::Utilities::DomainEvents::Raise(std::make_shared<Tarn::Common::ActionEvent>(
        Tarn::Common::ActionType::Puzzle, Tarn::Common::ActionState::Start, key, prevNP));
}

// The analytics event a start raises once the puzzle is in.
struct StartEar {
    StartEar() {
        Tarn::Utilities::DomainEvents::Register<Tarn::Analytics::Demo::PuzzleStartAnalyticsEvent>(
            Tarn::Utilities::DomainEvents::Handler<Tarn::Analytics::Demo::PuzzleStartAnalyticsEvent>::Make(
                &started, [this](const Tarn::Analytics::Demo::PuzzleStartAnalyticsEvent& e) {
                    started.push_back(e.puzzleKey);
                }));
    }
    std::vector<std::string> started;
};

// ---- puzzles of the test's own: a template without a puzzle, one its type refuses to show

class PuzzleStartTest : public PuzzleTest::PuzzleRig {
protected:
    ~PuzzleStartTest() override {
        if (controller) controller->RemoveEventListener();
    }
    void Listen() {
        controller = std::make_unique<Tarn::GameFlowController>();
        controller->AddEventListener();
    }
    std::unique_ptr<Tarn::GameFlowController> controller;
    StartEar ear;
};

TEST_F(PuzzleStartTest, AFailedLoadOrEntryLogsOnceAndGivesInputBack) {
    using PuzzleTest::CanvasPuzzle;
    using PuzzleTest::Key;
    using Tarn::Puzzles::PuzzleType;
    Build({{"Framed", PuzzleType::Photography, CanvasPuzzle("Framed")},  // a photo puzzle shows no template
           {"NoBase", PuzzleType::Normal, R"({"name": "NoBase", "children": [{"name": "Dial"}]})"},
           {"Good", PuzzleType::Normal, CanvasPuzzle("Good")}});
    Listen();
    struct Case {
        const char* name;
        std::string target;
        bool keepTemplate;  // the template is kept beforehand, so the start's load makes the puzzle
        std::string error;  // the one error line, as it begins
        bool reported;      // the start's analytics event
    };
    const Case cases[] = {
        {"the template has no puzzle", "NoBase", true,
         kFailed + ": Puzzle Puzzle/T/NoBase doesn't contain Puzzle Component", false},
        {"the entry refuses the puzzle", "Framed", false, kFailed + ": ", false},
        // The load's own content error is the loader's; the entry then says what is missing, and
        // the start goes on as for a puzzle without a template.
        {"the template has no puzzle, at its first load", "NoBase", false,
         "Puzzle : Puzzle/T/NoBase is not loaded", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->Init(true);
        if (c.keepTemplate) {
            auto kept = manager->Load(Key(c.target), false);
            Tick(3);
            ASSERT_TRUE(kept.IsCompleted());
        }
        log.Clear();
        ear.started.clear();
        RaiseStart(Key(c.target));
        Tick(10);
        const std::vector<std::string> errors = log.Messages(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_TRUE(errors[0].starts_with(c.error)) << errors[0];
        EXPECT_EQ(input->LockType(), Tarn::Inputs::LockType::None) << "the All lock is given back";
        EXPECT_EQ(ear.started.size(), c.reported ? 1u : 0u);
        EXPECT_FALSE(manager->isPuzzleRunning());
    }

    // The same dispatcher then starts a sound puzzle as ever.
    manager->Init(true);
    log.Clear();
    ear.started.clear();
    RaiseStart(Key("Good"));
    Tick(10);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
    EXPECT_EQ(manager->runningPuzzleKey(), Key("Good"));
    EXPECT_EQ(input->LockType(), Tarn::Inputs::LockType::None);
    EXPECT_EQ(ear.started, std::vector<std::string>{Key("Good")});
}

// ---- started from a tap: the camera turns to the point first, the gamepad broadcast off

class TappedPuzzleStartTest : public ViewTest::ControlledCameraFixture {
protected:
    // The demo's panorama view with camera control, the demo's safe point 80 degrees to the
    // side (the turn takes frames) and a gamepad handler.
    void SetUp() override {
        ControlledCameraFixture::SetUp();
        if (HasFatalFailure()) return;
        input = Tarn::Inputs::InputManager::I();
        input->m_gamepadHandler = input->gameObject()->AddComponent<Tarn::Inputs::GamepadHandler>();
        input->Init(false);
        Engine::World::Get().Tick();
    }
    static void PlaceTap() {
        auto* go = Engine::GameObject::Create("Tap");
        auto* np = go->AddComponent<Tarn::NPOHandler>();
        np->SetKey(kTap);
        np->RegisterAndUpdateDisplay();
        go->transform()->SetPosition(Engine::Quaternion::Euler(0, 80, 0) * Engine::Vector3(0, 0, 5));
    }
    bool BroadcastOff() const { return input->gamepadHandler()->inputBroadcaster()->DisableBroadcast; }

    static constexpr const char* kTap = "NPO/Ch1/Letter";
    static constexpr const char* kLock = "Puzzle/Ch1/Lock";
    Tarn::Inputs::InputManager* input = nullptr;
};

TEST_F(TappedPuzzleStartTest, AnEntryRefusedAfterTheTurnGivesInputAndTheBroadcastBack) {
    using namespace FlowTest;
    ControllerRig rig(std::vector<NodePlan>{{10101, {{Tarn::GameFlow::GameFlowType::Puzzle, kLock}}}});
    // The safe's puzzle, as a photo puzzle: its template is refused at the entry.
    for (auto& group : Tarn::Settings::SettingManager::I()->Branch()->Puzzle->Groups)
        for (auto& info : group.Infos)
            if (info.Key() == kLock) info.puzzleType = Tarn::Puzzles::PuzzleType::Photography;
    rig.Enter();
    PlaceTap();
    StartEar ear;
    rig.log.Clear();
    RaiseStart(kLock, kTap);
    bool offDuringTheTurn = false;
    for (int frame = 0; frame < 300 && StartErrors(rig.log).empty(); ++frame) {
        Engine::World::Get().Tick();
        offDuringTheTurn = offDuringTheTurn || BroadcastOff();
    }
    EXPECT_TRUE(offDuringTheTurn);
    EXPECT_EQ(StartErrors(rig.log).size(), 1u) << testing::PrintToString(rig.log.Messages(LogType::Error));
    EXPECT_EQ(input->LockType(), Tarn::Inputs::LockType::None);
    EXPECT_FALSE(BroadcastOff());
    EXPECT_TRUE(ear.started.empty());
}

// The controller goes while the camera turns (its scene unloaded under a tapped start): the start
// is abandoned, and neither the All lock nor the broadcast's silence outlives it.
TEST_F(TappedPuzzleStartTest, AControllerGoneDuringTheTurnLeavesNoLockBehind) {
    using namespace FlowTest;
    ControllerRig rig(std::vector<NodePlan>{{10101, {{Tarn::GameFlow::GameFlowType::Puzzle, kLock}}}});
    rig.Enter();
    PlaceTap();
    StartEar ear;
    RaiseStart(kLock, kTap);
    for (int frame = 0; frame < 300 && !BroadcastOff(); ++frame) Engine::World::Get().Tick();
    ASSERT_TRUE(BroadcastOff()) << "the turn is under way";
    rig.controller->RemoveEventListener();
    rig.controller.reset();
    for (int frame = 0; frame < 300; ++frame) Engine::World::Get().Tick();
    EXPECT_EQ(input->LockType(), Tarn::Inputs::LockType::None);
    EXPECT_FALSE(BroadcastOff());
    EXPECT_TRUE(ear.started.empty());
}

}  // namespace
