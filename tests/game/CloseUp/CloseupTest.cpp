/*
 * Checks how a close-up opens from a tap and closes through the back stack, and what it switches
 * on the way: colliders, virtual camera, input lock and active view. The fixture builds a panorama
 * view, a close-up view, two points and one desk close-up; tests tap the desk, step frames and
 * read the managers' state. Entry has two stages. Focus, virtual camera and lock change soon after
 * the tap, while the view change and the push onto the back stack follow after a delay, so the
 * number of frames run decides which stage a test sees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/VirtualCamera.h"
#include "game/CloseUp/CloseUpSetting.h"
#include "game/CloseUp/Closeup.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Flags/FlagManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/Items/OpenIngameUIEvent.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/NPs/NPResponseBase.h"
#include "game/NPs/NPShakeTarget.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/Input/BackSystem/FakeBackTarget.h"
#include "tests/game/View/ViewFixture.h"

using namespace Tarn;
using CloseUp::Closeup;
using CloseUp::CloseupManager;

namespace {

// The tests expect the desk's table row to relate the drawer and not the letter, so the drawer is
// the point inside the close-up and the letter the one outside.
const std::string kDesk = "CloseUp/Ch1/Desk";
const std::string kDrawer = "NPO/Ch1/Drawer";
const std::string kLetter = "NPO/Ch1/Letter";

class CloseupTest : public ViewTest::ViewFixture {
protected:
    // Order matters: the view manager gets its setup, camera settings and default view before its
    // Init, the close-up manager gets its view before its own, and both managers and NPManager are
    // ready before a point or close-up is made. The two flags are read here, so a derived fixture
    // has to set them in its constructor, which gtest runs before SetUp.
    void SetUp() override {
        UseTransitions("Transition/Common/Cut", {{"Cut", "", 0}});
        panorama = ViewTest::MakeView("Panorama", true);
        if (controlledPanorama) {
            panorama->cameraPrefab = ControlledTemplate();
            panorama->supportCameraController = true;
        }
        closeupView = ViewTest::MakeView("Closeup");
        // The views' manager, with the close-up view's virtual-camera layers.
        setup->views = {panorama, closeupView};
        manager = Engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
        manager->m_viewSetup = setup;
        manager->m_vcamSetting = std::make_shared<VirtualCameraSettings>();
        if (bindCloseupView) manager->m_vcamSetting->bindings = {{closeupView, 20, 21, 1}};
        manager->Default = panorama;
        manager->Init(std::make_shared<TransitionHandler>());
        closeups = Engine::GameObject::Create("CloseupManager")->AddComponent<CloseupManager>();
        closeups->m_view = closeupView;
        closeups->Init();
        NPManager::I()->Init(nullptr);
        drawer = MakePoint(kDrawer);
        letter = MakePoint(kLetter);
        desk = MakeCloseup(kDesk);
    }
    // The object stays inactive until its key and collider are in place, so activation finds a
    // complete point; registering comes last for the same reason.
    NPHandlerBase* MakePoint(const std::string& key) {
        Engine::GameObject* go = Engine::GameObject::Create(key);
        go->SetActive(false);
        auto* np = go->AddComponent<NPOHandler>();
        np->SetKey(key);
        np->IsCheckAndActiveCollider = false;  // tappable whenever the close-up rule lets it
        go->AddComponent<Engine::BoxCollider>();
        go->SetActive(true);
        np->RegisterAndUpdateDisplay();
        return np;
    }
    // Built inactive like the points, so key, collider, camera and focus target are all set when
    // it wakes. The key also decides which table row applies, and a key without a row is allowed.
    Closeup* MakeCloseup(const std::string& key) {
        Engine::GameObject* go = Engine::GameObject::Create(key);
        go->SetActive(false);
        auto* c = go->AddComponent<Closeup>();
        c->key = key;
        c->data.collider = Engine::Ref<Engine::Collider>(go->AddComponent<Engine::BoxCollider>());
        c->data.virtualCamera = Engine::Ref<Engine::VirtualCamera>(go->AddComponent<Engine::VirtualCamera>());
        auto* focus = Engine::GameObject::Create(key + "/Focus");
        focus->transform()->SetPosition({5, 0, 0});  // a quarter turn right of the camera
        c->data.focusObject = Engine::Ref<Engine::Transform>(focus->transform());
        go->SetActive(true);
        return c;
    }
    // A panorama camera that the player (and a focus turn) can rotate.
    static std::shared_ptr<Engine::Prefab> ControlledTemplate() {
        auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "PanoramaCam",
            "components": [{"$type": "Camera"}, {"$type": "ViewCamera"}, {"$type": "CameraController"}]})"));
        return std::make_shared<Engine::Prefab>(tree, "PanoramaCam");
    }
    float Yaw() const { return panorama->currentViewCamera()->transform()->eulerAngles().y; }
    static bool On(NPHandlerBase* np) { return np->slaveCollider()->enabled(); }
    static bool On(Closeup* c) { return c->data.collider.get()->enabled(); }
    static bool AllLocked() { return Inputs::InputManager::I()->IsLock(Inputs::LockType::All); }

    bool controlledPanorama = false;
    bool bindCloseupView = true;
    std::shared_ptr<View> panorama, closeupView;
    CloseupManager* closeups = nullptr;
    NPHandlerBase* drawer = nullptr;
    NPHandlerBase* letter = nullptr;
    Closeup* desk = nullptr;
};

TEST_F(CloseupTest, TapEntersAfterTheDelayUnderALockAndBackLeaves) {
    Tick(2);
    ASSERT_EQ(desk, closeups->GetCloseup(kDesk));
    EXPECT_TRUE(On(desk));
    EXPECT_FALSE(On(drawer));
    EXPECT_FALSE(desk->virtualCamera()->enabled());
    // With no close-up open the rule blocks nothing, although the drawer's collider is off: a
    // related point is switched on by entering its close-up.
    EXPECT_FALSE(closeups->IsBlockByCloseupRule(kLetter));

    desk->OnClick();
    // One frame shows the first stage. Tappable colliders have swapped, the desk's off and the
    // drawer's on, and the lock is held while the old view is still active.
    Tick(1);
    EXPECT_TRUE(closeups->hasFocusingCloseup());
    EXPECT_EQ(kDesk, closeups->focusCloseupKey());
    EXPECT_TRUE(desk->virtualCamera()->enabled());
    EXPECT_TRUE(AllLocked());
    EXPECT_EQ(panorama.get(), manager->activeView()) << "the view waits for the delay";
    EXPECT_FALSE(On(desk));
    EXPECT_TRUE(On(drawer));
    EXPECT_FALSE(closeups->IsBlockByCloseupRule(kDrawer));
    EXPECT_TRUE(closeups->IsBlockByCloseupRule(kLetter));
    EXPECT_TRUE(closeups->IsContainsInCloseup(kDrawer));

    // A second close-up tapped meanwhile does nothing.
    Closeup* other = MakeCloseup("CloseUp/Ch1/Shelf");
    // Lets the new close-up start first, so that its tap is ignored because of the entry under way
    // and not because it is unready.
    Tick(2);
    other->OnClick();
    Tick(1);
    EXPECT_EQ(kDesk, closeups->focusCloseupKey());

    // 40 * 0.02 = 0.8 s, enough for the delay and the view change. Only then is the desk on the
    // back stack and the lock released.
    Engine::World::Get().RunFrames(40, 0.02f);
    EXPECT_EQ(desk, Inputs::BackManager::I()->PeekRaw()) << "pushed once its entry has ended";
    EXPECT_EQ(closeupView.get(), manager->activeView());
    EXPECT_FALSE(AllLocked());
    EXPECT_TRUE(desk->ShowBackBtn());

    Engine::Task<bool> back = Inputs::BackManager::I()->TryBack();
    Tick(3);
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_TRUE(back.GetResult());
    EXPECT_FALSE(closeups->hasFocusingCloseup());
    EXPECT_EQ("", closeups->focusCloseupKey());
    EXPECT_FALSE(desk->virtualCamera()->enabled());
    EXPECT_FALSE(desk->ShowBackBtn()) << "hidden until entered again";
}

// The drawer's card is pushed over the open desk close-up as the step's walk to the next
// panorama starts: back on the card pops it without opening the desk again; once the next
// panorama has switched in, close-ups open as before.
TEST_F(CloseupTest, AWalkOutOfThePanoramaKeepsALeftCloseupClosedUntilTheNextSwitch) {
    using Common::ActionState;
    using Common::ActionType;
    auto raise = [](ActionType type, ActionState state) {
        Utilities::DomainEvents::Raise(
            std::make_shared<Common::ActionEvent>(type, state, "Panorama/Ch1/Study"));
    };
    Tick(2);
    const struct {
        ActionType type;
        ActionState state;
        bool leaving;
    } kMessages[] = {{ActionType::Panorama_Enter_Walk, ActionState::Start, true},
                     {ActionType::Panorama_Enter_NormalFade, ActionState::Start, true},
                     {ActionType::Panorama_End, ActionState::End, false},
                     {ActionType::Puzzle, ActionState::Start, false}};
    for (const auto& m : kMessages) {
        // Init before each message gives every row the same starting state, so no row leans on the
        // one before it.
        closeups->Init();
        raise(m.type, m.state);
        EXPECT_EQ(m.leaving, closeups->IsLeaving(desk)) << Engine::EnumToString(m.type);
    }

    closeups->Init();
    desk->OnClick();
    Engine::World::Get().RunFrames(40, 0.02f);
    Inputs::BackManager* back = Inputs::BackManager::I();
    ASSERT_EQ(desk, back->PeekRaw());
    // The back manager is handed a pointer to this local object, so the card has to be popped
    // before the test returns; the TryBack below does that.
    TarnTest::FakeBackTarget card("card", Inputs::BackPriority::Item, nullptr);
    back->Push(&card);
    Tick(2);
    ASSERT_EQ(&card, back->PeekRaw());
    EXPECT_FALSE(closeups->hasFocusingCloseup()) << "the card over the close-up leaves it";
    raise(ActionType::Panorama_Enter_NormalFade, ActionState::Start);
    Engine::LogCapture log;
    // Popping the card brings the desk back to the top, which would normally open it again. The
    // walk raised just before marks it as leaving, so it stays shut and logs why.
    back->TryBack().Forget();
    Tick(3);
    EXPECT_EQ(desk, back->PeekRaw()) << "it stays on the stack until its panorama unloads";
    EXPECT_FALSE(closeups->hasFocusingCloseup());
    EXPECT_FALSE(desk->virtualCamera()->enabled());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, kDesk + " stays closed: the walk leaves its panorama"));

    Utilities::DomainEvents::Raise(Common::PanoramaSwitchedEvent{nullptr});
    EXPECT_FALSE(closeups->IsLeaving(desk));
    // The desk is still on the stack, so the test enters it directly instead of tapping it.
    desk->OnEnter().Forget();
    Engine::World::Get().RunFrames(40, 0.02f);
    EXPECT_EQ(kDesk, closeups->focusCloseupKey()) << "opens again after the switch";
}

// A walk whose switch fails (a mistyped panorama key) ends with its panorama action and no
// switch: the panorama stays, and so do its close-ups.
TEST_F(CloseupTest, AFailedWalkLeavesTheCloseupsOfThePanoramaItStaysIn) {
    Tick(2);
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Panorama_Enter_NormalFade, Common::ActionState::Start, "Panorama/Ch1/Stduy"));
    ASSERT_TRUE(closeups->IsLeaving(desk));
    // No PanoramaSwitchedEvent is raised here, so the end of the panorama action alone has to
    // clear the leaving mark; without that the desk would stay shut in a panorama the player never
    // left.
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Panorama_End, Common::ActionState::End, "Panorama/Ch1/Stduy"));
    EXPECT_FALSE(closeups->IsLeaving(desk));
    desk->OnClick();
    Engine::World::Get().RunFrames(40, 0.02f);
    EXPECT_EQ(kDesk, closeups->focusCloseupKey());
}

class ControlledCloseupTest : public CloseupTest {
protected:
    // Set in the constructor because SetUp reads the flag when it builds the panorama's camera.
    ControlledCloseupTest() { controlledPanorama = true; }
};

TEST_F(ControlledCloseupTest, TheCameraTurnsAtOnceAndTheViewFollowsAfterTheDelay) {
    Tick(2);
    const float start = Yaw();
    desk->OnClick();
    // Five frames are 0.1 s: the yaw has already moved by more than a degree toward the focus
    // object, while the view is still waiting.
    Engine::World::Get().RunFrames(5, 0.02f);
    EXPECT_GT(std::abs(Yaw() - start), 1.0f) << "the turn starts with the tap";
    EXPECT_EQ(panorama.get(), manager->activeView()) << "the view waits for the delay";
    EXPECT_TRUE(AllLocked());
    // A further 4 s lets both the turn and the view transition finish. The lock covers the longer
    // of the two, so releasing it after either one alone would be too early.
    Engine::World::Get().RunFrames(200, 0.02f);
    EXPECT_EQ(closeupView.get(), manager->activeView());
    EXPECT_FALSE(AllLocked()) << "the lock ends once both the turn and the transition have";
}

class UnboundCloseupTest : public CloseupTest {
protected:
    UnboundCloseupTest() { bindCloseupView = false; }
};

TEST_F(UnboundCloseupTest, AViewWithoutABindingStillOpensAndClosesWithOneError) {
    Tick(2);
    Engine::LogCapture log;
    desk->OnClick();
    Engine::World::Get().RunFrames(40, 0.02f);
    // The missing binding is reported but does not stop the entry: the view still changes, the
    // lock is released and the desk reaches the back stack, so back can close it.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "No virtual camera binding for view Closeup"));
    EXPECT_EQ(closeupView.get(), manager->activeView());
    EXPECT_FALSE(AllLocked());
    EXPECT_EQ(desk, Inputs::BackManager::I()->PeekRaw());
    Engine::Task<bool> back = Inputs::BackManager::I()->TryBack();
    Tick(3);
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_TRUE(back.GetResult());
    EXPECT_FALSE(closeups->hasFocusingCloseup());
}

TEST_F(CloseupTest, EntryWithTheCloseupViewActiveTakesAndDropsTheLockAtOnce) {
    Tick(2);
    // With the close-up view already active there is no transition to wait for, so Enter completes
    // within the call and the lock is gone when it returns.
    manager->TransitionTo(closeupView.get()).Forget();
    Tick(2);
    Engine::Task<void> enter = closeups->Enter(desk);
    EXPECT_TRUE(enter.IsCompleted());
    EXPECT_FALSE(AllLocked());
    EXPECT_TRUE(closeups->hasFocusingCloseup());
    Engine::LogCapture log;
    // Entering again while a close-up has focus only warns, even for the same one, which is why
    // both names in the message are the desk's.
    closeups->Enter(desk).GetResult();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[CloseupManager] Trying to enter " + kDesk +
                                                           ", but is entering " + kDesk + " now!"));
}

TEST_F(CloseupTest, RowsDecidePointsSoundCursorAndAMissingRowCountsAsEmpty) {
    CloseUpSetting* table = closeups->setting();
    ASSERT_NE(nullptr, table);
    CloseUpInfo second("Lamp");
    second.NPs = {kDrawer, kLetter};
    CloseUpGroup group;
    group.Group = "Ch1";
    group.Infos.push_back(second);
    table->AddGroup(group);
    // Without a key the lists of all rows are joined in row order and duplicates stay: the drawer
    // from the desk's row, then the drawer and the letter from the new one.
    EXPECT_EQ((std::vector<std::string>{kDrawer, kDrawer, kLetter}),
              closeups->GetRelatedNPKeys(std::nullopt));
    EXPECT_EQ(std::vector<std::string>{kDrawer}, closeups->GetRelatedNPKeys(kDesk));
    EXPECT_TRUE(closeups->GetRelatedNPKeys("CloseUp/Ch1/Nowhere").empty());
    EXPECT_EQ(UI::CursorTarget::Closeup_Check, desk->GetCursorTarget(nullptr));

    Engine::LogCapture log;
    // A close-up without a row still opens. Its list of points counts as empty, so even the drawer
    // is blocked while it has focus, and the cursor query and the tap together log a single error.
    Closeup* lost = MakeCloseup("CloseUp/Ch1/Nowhere");
    Tick(2);
    EXPECT_EQ(UI::CursorTarget::Unknown, lost->GetCursorTarget(nullptr));
    lost->OnClick();
    Tick(3);
    EXPECT_TRUE(closeups->hasFocusingCloseup());
    EXPECT_TRUE(closeups->IsBlockByCloseupRule(kDrawer));
    EXPECT_EQ(1u, log.Count(Engine::LogType::Error));
}

TEST_F(CloseupTest, ClickResponsesOfRelatedPointsAndWildCards) {
    auto* pointResponse = drawer->gameObject()->AddComponent<NPShakeTarget>();
    auto* wild = Engine::GameObject::Create("wild")->AddComponent<NPShakeTarget>();
    desk->wildCardResponse.emplace_back(wild);
    Tick(2);
    desk->OnClick();
    // Both counts are read with no frame after the tap, so the responses play inside OnClick.
    EXPECT_EQ(1, pointResponse->PlayCount());
    EXPECT_EQ(1, wild->PlayCount());
}

TEST_F(CloseupTest, BackConstraintTable) {
    Puzzles::PuzzleManager::I()->Init(true);
    using CloseUp::ResultType;
    struct Case {
        std::vector<CloseUp::CloseupBackConstrainData> datas;
        bool flag;
        bool canBack;
        bool showBackBtn;
    };
    const std::string kFlag = "Flag/Ch1/DrawerOpened";
    // In each entry the third value applies while the flag or puzzle condition is unmet and the
    // fourth once it is met. In the first row the flag is off, so Hide applies and back is
    // refused; in the second it is on, so Default applies and back is allowed. An entry naming no
    // condition uses its third value, and an empty list allows back.
    const Case cases[] = {
        {{{kFlag, "", ResultType::Hide, ResultType::Default}}, false, false, false},
        {{{kFlag, "", ResultType::Hide, ResultType::Default}}, true, true, true},
        // The last entry decides: Default after an earlier Hide.
        {{{kFlag, "", ResultType::Hide, ResultType::Hide},
          {"", "Puzzle/Ch1/Lock", ResultType::Default, ResultType::Hide}},
         true,
         true,
         true},
        {{{"", "", ResultType::Show, ResultType::Hide}}, true, true, true},
        {{}, false, true, true},
    };
    for (const Case& c : cases) {
        Flag::FlagManager::I()->SetState(kFlag, c.flag);
        desk->backConstrain.datas = c.datas;
        EXPECT_EQ(c.canBack, desk->CanBack()) << &c - cases;
        // The desk was never entered in this test and its button may still show: leaving a
        // close-up is what hides it, as the back test above checks.
        EXPECT_EQ(c.showBackBtn, desk->ShowBackBtn()) << &c - cases;
    }
    // Hide and Show decide by themselves, whatever fallback is passed as the second argument.
    EXPECT_FALSE(CloseUp::CloseupBackConstrain::GetResult(ResultType::Hide, true));
    EXPECT_TRUE(CloseUp::CloseupBackConstrain::GetResult(ResultType::Show, false));
}

TEST_F(CloseupTest, NorthAndOptionButtons) {
    std::vector<std::string> raised;
    // Only the address matters: it identifies the handlers, and being static it stays valid and
    // distinct. One address serves both because they listen to different event types.
    static const char kKey = 0;
    using Utilities::DomainEvents;
    DomainEvents::Register<SwitchItemUIEvent>(DomainEvents::Handler<SwitchItemUIEvent>::Make(
        &kKey, [&raised](const SwitchItemUIEvent&) { raised.push_back("item"); }));
    DomainEvents::Register<OpenIngameUIEvent>(DomainEvents::Handler<OpenIngameUIEvent>::Make(
        &kKey, [&raised](const OpenIngameUIEvent&) { raised.push_back("menu"); }));
    desk->OnNorthButton();
    desk->OnOptionButton();
    desk->OnWestButton();
    // The west button adds nothing, and the events arrive in calling order with no frame run.
    EXPECT_EQ((std::vector<std::string>{"item", "menu"}), raised);
}

}  // namespace
