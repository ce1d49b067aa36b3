// The road of a tap, frame by frame: from the handler (and its click counter) through the
// close-up rule and the flow's NP click to the point's step and the camera turn before its message.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/CloseUp/Closeup.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/NPs/NPClickCounter.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Talk/TalkManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/View/ViewFixture.h"

namespace ViewTest {
namespace {

using Tarn::Common::ActionEvent;

// Spells out the type, group and name of the row that Place hands to NPManager, so they must
// change together.
const std::string kKey = "NPO/Ch1/Window";
const std::string kTalk = "Talk/Ch1/Intro";

std::shared_ptr<Engine::Prefab> ControlledTemplate() {
    auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "PanoramaCam",
        "components": [{"$type": "Camera"}, {"$type": "ViewCamera"}, {"$type": "CameraController"}]})"));
    return std::make_shared<Engine::Prefab>(tree, "PanoramaCam");
}

// Every flow message as "Type Value by PrevNP".
class Raised {
public:
    Raised() { Utilities::DomainEvents::Register<&Raised::OnAction>(this); }
    ~Raised() { Utilities::DomainEvents::Unregister<&Raised::OnAction>(this); }
    const Engine::Lifetime& GetLifetime() const { return m_life; }
    // Must point at a list before the first message arrives, since OnAction writes through it;
    // SetUp sets it right after construction.
    std::vector<std::string>* into = nullptr;

private:
    void OnAction(const std::shared_ptr<ActionEvent>& e) {
        // Gives, for example, "Talk Talk/Ch1/Intro by NPO/Ch1/Window". A message with an empty
        // PrevNP ends in "by " with the trailing space.
        into->push_back(std::string(Engine::EnumToString(e->Type)) + " " + e->Value + " by " + e->PrevNP);
    }
    Engine::Lifetime m_life;
};

// The recorder and the flow queries in Place both append to raised, so one list shows whether a
// tap became a step's message or was taken by the waiting flow.
class NPTapRoadTest : public ViewFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        panorama = MakeView("Panorama", true);
        panorama->cameraPrefab = ControlledTemplate();
        panorama->supportCameraController = true;
        MakeManager({panorama, MakeView("Closeup")});
        Panoramas::PanoramaManager::I();
        Puzzles::PuzzleManager::I()->Init(true);
        TalkManager::I()->Init();
        // Made after the managers' Init calls, so anything raised there stays out of the list.
        recorder = std::make_unique<Raised>();
        recorder->into = &raised;
        Tick();
    }
    void TearDown() override {
        recorder.reset();
        Engine::ContentPack::Unmount();
    }

    // The point with one chapter entry; its handler sits a quarter turn right of the camera.
    NPOHandler* Place(std::vector<NPStep> steps) {
        NPInfo row(Settings::BaseType::NPO, "Window");
        row.SetGroup("Ch1");
        NPChapterInfo entry(Common::Chapter::Ch1);
        entry.Actions = std::move(steps);
        row.Infos.push_back(entry);
        NPManager::I()->Init(nullptr, {}, {row});
        NPFlowQueries q;
        // Both queries read waiting when called, so a test can turn the waiting flow on after
        // Place has returned.
        q.IsCurrentFlow = [this](GameFlow::GameFlowType t, std::string_view k) {
            return t == GameFlow::GameFlowType::NP_Click && waiting && k == kKey;
        };
        // The flow gets the first say. If it takes the tap, fallback is dropped and the manager's
        // own step does not run; otherwise fallback runs it.
        q.CheckAndClickNP = [this](const std::string& k, std::function<void()> fallback) {
            if (waiting && k == kKey) {
                raised.push_back("flow ends NP_Click " + k);
                return;
            }
            fallback();
        };
        NPManager::I()->SetFlowQueries(q);
        auto* go = Engine::GameObject::Create("Window");
        go->transform()->SetPosition({5, 0, 0});
        auto* np = go->AddComponent<NPOHandler>();
        np->SetKey(kKey);
        go->AddComponent<Engine::BoxCollider>();
        np->ClickEvent.AddListener(
            Engine::Callback<NPHandlerBase*>::Make(&clicks, [this](NPHandlerBase*) { ++clicks; }));
        np->Init();
        np->RegisterAndUpdateDisplay();
        // The row's one entry is for Ch1, so this is the chapter in which the point has steps.
        NPManager::I()->SetChapter(Common::Chapter::Ch1);
        return np;
    }
    // After the intro the lock is reached: a tap on the point starts it.
    NPOHandler* PlaceReachedLock() {
        // With the talk exited and the lock current, the first of the two steps is behind, so a
        // tap runs the Puzzle step.
        TalkManager::I()->Exit(kTalk);
        Puzzles::PuzzleManager::I()->CurrentPuzzle("Puzzle/Ch1/Lock");
        return Place({Trigger(NPStepType::Talk, kTalk), Trigger(NPStepType::Puzzle, "Puzzle/Ch1/Lock")});
    }
    static NPStep Trigger(NPStepType type, std::string value) {
        NPStep s;
        s.Action = {type, std::move(value)};
        return s;
    }

    std::shared_ptr<View> panorama;
    std::vector<std::string> raised;
    std::unique_ptr<Raised> recorder;
    bool waiting = false;
    int clicks = 0;
};

TEST_F(NPTapRoadTest, ATalkIsRaisedOnlyOnceTheCameraHasTurned) {
    TalkManager::I()->Enter(kTalk);
    NPOHandler* np = Place({Trigger(NPStepType::Talk, kTalk)});
    // Guards the premise: with the talk entered, the Talk step is the current one; otherwise the
    // tap would test something else.
    ASSERT_EQ(NPState::Talk, NPManager::I()->GetCondition(kKey).State);
    np->OnClick();
    EXPECT_TRUE(raised.empty()) << "the turn comes first";
    EXPECT_TRUE(np->IsLock);
    EXPECT_EQ(1, clicks);
    Tick(10);
    EXPECT_TRUE(raised.empty());
    // Steps until the first message, at most 300 frames, so the test does not depend on the turn's
    // exact length and a message that never comes fails the next check instead of hanging.
    for (int i = 0; i < 300 && raised.empty(); ++i) Tick();
    EXPECT_EQ((std::vector<std::string>{"Talk " + kTalk + " by " + kKey}), raised);
    EXPECT_FALSE(np->IsLock);
    // The point stands at x = 5 and z = 0, straight to the right, hence a yaw of 90 degrees.
    const float yaw = panorama->currentViewCamera()->transform()->eulerAngles().y;
    EXPECT_NEAR(90, yaw, 1.0f) << "facing the point";
}

TEST_F(NPTapRoadTest, APuzzleIsRaisedAtOnceAndAWaitingFlowTakesTheTapInstead) {
    NPOHandler* np = PlaceReachedLock();
    np->OnClick();
    // No Tick in between: unlike the talk, the puzzle does not wait for a camera turn.
    EXPECT_EQ((std::vector<std::string>{"Puzzle Puzzle/Ch1/Lock by " + kKey}), raised);
    raised.clear();
    waiting = true;
    np->OnClick();
    EXPECT_EQ((std::vector<std::string>{"flow ends NP_Click " + kKey}), raised) << "the step does not run";
    EXPECT_EQ(2, clicks);
}

TEST_F(NPTapRoadTest, AnOpenCloseupBlocksUnrelatedPointsButTheirClickEventStillFires) {
    NPOHandler* np = PlaceReachedLock();
    auto* closeups = Engine::GameObject::Create("CloseupManager")->AddComponent<CloseUp::CloseupManager>();
    auto* desk = Engine::GameObject::Create("Desk")->AddComponent<CloseUp::Closeup>();
    desk->key = "CloseUp/Ch1/Desk";  // relates the drawer only
    closeups->Enter(desk).Forget();
    // Enter is not awaited and no frame runs, so the close-up has to take focus within the call
    // itself.
    ASSERT_TRUE(closeups->hasFocusingCloseup());
    // The cursor follows the same rule as the tap: Unknown while the desk blocks the point,
    // NPO_Check again after Exit.
    EXPECT_EQ(UI::CursorTarget::Unknown, np->GetCursorTarget(nullptr));
    np->OnClick();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(1, clicks);
    closeups->Exit(desk).Forget();
    EXPECT_EQ(UI::CursorTarget::NPO_Check, np->GetCursorTarget(nullptr));
}

TEST_F(NPTapRoadTest, TheCountersTargetTapTurnsAndSpeaksInsteadOfReachingTheManager) {
    NPOHandler* np = PlaceReachedLock();
    auto* counter = np->gameObject()->AddComponent<NPClickCounter>();
    // Taps 1 and 2 go on to the manager, tap 3 belongs to the counter, and tap 4 reaches the
    // manager again.
    counter->m_targetCount = 3;
    counter->m_osKey = "OS/Ch1/Window_Third";
    int completed = 0;
    counter->CompleteEvent.AddListener(Engine::Callback<>::Make(&completed, [&completed] { ++completed; }));
    const std::string toManager = "Puzzle Puzzle/Ch1/Lock by " + kKey;
    np->OnClick();
    np->OnClick();
    EXPECT_EQ((std::vector<std::string>{toManager, toManager}), raised);
    raised.clear();
    np->OnClick();  // the third: the counter's turn, then its event and line
    for (int i = 0; i < 300 && raised.empty(); ++i) Tick();
    // The counter's line carries an empty PrevNP, so nothing follows "by ".
    EXPECT_EQ((std::vector<std::string>{"OS_Lower OS/Ch1/Window_Third by "}), raised);
    EXPECT_EQ(1, completed);
    EXPECT_EQ(2, clicks) << "no ClickEvent for the counter's tap";
    raised.clear();
    np->OnClick();
    EXPECT_EQ((std::vector<std::string>{toManager}), raised);
    // Four taps, three ClickEvents: the third tap was the counter's.
    EXPECT_EQ(3, clicks);
}

}  // namespace
}  // namespace ViewTest
