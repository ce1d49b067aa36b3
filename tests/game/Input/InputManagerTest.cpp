/*
 * Checks how the input manager filters gestures and taps through its applied locks, and how it
 * stores and applies the motion setting. Most tests run on the shared rig: they raise gesture
 * events or press a simulated finger, then compare what the fixture's recorder, click probe and
 * effect manager saw. Locks are kept by uid while their types combine as bit flags, so a lock left
 * applied changes what the later steps of the same test see. The motion switch test uses a save
 * fixture instead, because it reads the stored device data back.
 */
#include <gtest/gtest.h>

#include "engine/gui/GUI.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Input/InputManager.h"
#include "tests/game/Common/DeviceCacher/SaveFixture.h"
#include "tests/game/Input/InputRigFixture.h"

using namespace Tarn::Inputs;
using Tarn::Utilities::DomainEvents;
using TarnTest::InputRigFixture;

namespace {
class InputManagerTest : public InputRigFixture {};

// Feeds the manager one of each gesture in a fixed order: drag, drag end, zoom, zoom end, motion,
// stick. The expected lists in the filter test rely on this order and on these values; the drag's
// 1 and 2, for example, are logged as "drag 1.000 2.000".
void RaiseEveryGesture() {
    auto t = std::make_shared<Touch::Touch>();
    t->position = {10, 10};
    DomainEvents::Raise(DragEvent{{}, t, {1, 2, 0}});
    auto dragEnd = std::make_shared<DragEndEvent>();
    dragEnd->Touch = t;
    dragEnd->dragDelta = 4;
    DomainEvents::Raise(dragEnd);
    DomainEvents::Raise(ZoomEvent{{}, 0.5f});
    auto zoomEnd = std::make_shared<ZoomEndEvent>();
    zoomEnd->Touch = t;
    DomainEvents::Raise(zoomEnd);
    DomainEvents::Raise(MotionEvent{{}, {3, 4, 0}});
    DomainEvents::Raise(RightStickEvent{{}, {5, 6}});
}
}  // namespace

TEST(InputLockTest, UidsCountFromZeroInBothConstructors) {
    // The first token of the process (this test runs in its own process under CTest).
    InputLock a;
    InputLock b(LockType::Click);
    // Measured against a.uid and not a literal, so the check also holds when earlier locks in the
    // same process have moved the counter on.
    EXPECT_EQ(b.uid, a.uid + 1);
    EXPECT_EQ(LockType::None, a.lockType);
    EXPECT_EQ(LockType::Click, b.lockType);
}

TEST_F(InputManagerTest, LockUnionTable) {
    InputLock click(LockType::Click), dragLock(LockType::Drag), all(LockType::All);
    manager->AddLock(click);
    manager->AddLock(dragLock);
    // The union is compared as a number: Drag is 2 and Click supplies the 1, so both give 3, and
    // taking Click away leaves 2.
    EXPECT_EQ(3, static_cast<int>(manager->LockType()));
    struct Case {
        LockType target;
        bool locked;
    };
    // A target counts as locked only when the union holds all of its bits. Click | Drag fits into
    // 3; CameraRotate is Drag | Motion and lacks the Motion bit; All lacks several. None has no
    // bits to miss, so it is always covered.
    for (const Case& c :
         {Case{LockType::Drag, true}, Case{LockType::CameraRotate, false}, Case{LockType::None, true},
          Case{LockType::Click | LockType::Drag, true}, Case{LockType::All, false}})
        EXPECT_EQ(c.locked, manager->IsLock(c.target)) << static_cast<int>(c.target);
    manager->RemoveLock(click);
    EXPECT_EQ(2, static_cast<int>(manager->LockType()));
    EXPECT_FALSE(manager->ContainsLock(click.uid));
    EXPECT_TRUE(manager->ContainsLock(dragLock.uid));
    manager->RemoveLock(click);  // not applied: nothing happens
    EXPECT_EQ(2, static_cast<int>(manager->LockType()));
    manager->AddLock(all);
    EXPECT_TRUE(manager->IsLock(LockType::All));
    manager->ResetLocks();
    EXPECT_EQ(LockType::None, manager->LockType());
    // Even an empty union covers None, so IsLock(None) cannot be used to ask whether no lock is
    // applied.
    EXPECT_TRUE(manager->IsLock(LockType::None));
}

TEST_F(InputManagerTest, ASecondAddOfAUidWarnsAndChangesNothing) {
    Engine::LogCapture log;
    InputLock dragLock(LockType::Drag);
    manager->AddLock(dragLock);
    // The copy keeps the uid, so to the manager it is the same lock although its type has changed.
    InputLock same = dragLock;
    same.lockType = LockType::All;
    manager->AddLock(same);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "Lock map already contains uid:" + std::to_string(dragLock.uid)));
    // Had the second add replaced or widened the first entry, the union would now be All.
    EXPECT_EQ(LockType::Drag, manager->LockType());
    manager->RemoveLock(dragLock);  // one removal lifts it
    EXPECT_EQ(LockType::None, manager->LockType());
}

TEST_F(InputManagerTest, GestureFilterByLock) {
    struct Case {
        LockType lock;
        std::vector<std::string> reached;
    };
    // Both end events pass under every lock tried, so whoever follows a gesture can finish it. The
    // stick is not dropped but arrives as 0 0 under All and CameraRotate, which lets a turning
    // camera stop. CameraRotate holds the Drag and Motion bits, so it also drops those two
    // gestures and leaves the zoom; Drag or Motion alone does not cover CameraRotate, and the
    // stick keeps its 5 6.
    const Case cases[] = {
        {LockType::None,
         {"drag 1.000 2.000", "dragEnd 4", "zoom 0.5000", "zoomEnd", "motion 3.000 4.000", "stick 5 6"}},
        {LockType::All, {"dragEnd 4", "zoomEnd", "stick 0 0"}},
        {LockType::Drag, {"dragEnd 4", "zoom 0.5000", "zoomEnd", "motion 3.000 4.000", "stick 5 6"}},
        {LockType::Motion, {"drag 1.000 2.000", "dragEnd 4", "zoom 0.5000", "zoomEnd", "stick 5 6"}},
        {LockType::CameraRotate, {"dragEnd 4", "zoom 0.5000", "zoomEnd", "stick 0 0"}},
        {LockType::Photography,
         {"drag 1.000 2.000", "dragEnd 4", "zoom 0.5000", "zoomEnd", "motion 3.000 4.000", "stick 5 6"}},
    };
    for (const Case& c : cases) {
        InputLock lock(c.lock);
        manager->AddLock(lock);
        recorder.log.clear();
        RaiseEveryGesture();
        EXPECT_EQ(c.reached, recorder.log) << static_cast<int>(c.lock);
        // Removed before the next case, or the unions would add up and the later cases would be
        // tested under more than their own lock.
        manager->RemoveLock(lock);
    }
}

namespace {
// Takes the engine's pointer click but is not an IClickable, so a tap that stops here has nothing
// of the game's to call.
struct AnswerProbe : Engine::MonoBehaviour, Engine::IPointerClickHandler {
    void OnPointerClick(Engine::PointerEventData&) override {}
};
}  // namespace

TEST_F(InputManagerTest, ATapCallsTheFirstClickableUpTheActiveChainThenPlaysTheEffect) {
    // Parent (clickable) > Box (clickable): the box's own comes first.
    auto* parent = Engine::GameObject::Create("Parent");
    auto* parentProbe = parent->AddComponent<TarnTest::ClickProbe>();
    box->transform()->SetParent(parent->transform());
    Tarn::Utilities::DomainEvents::Raise(Tarn::Common::OutgameInitEvent{});

    Press(Centre(), Centre(), 2);
    EXPECT_EQ(1, probe->clicks);
    EXPECT_EQ(0, parentProbe->clicks);
    ASSERT_NE(nullptr, fx->LastPlayed());
    EXPECT_EQ("InputFX_01", fx->LastPlayed()->gameObject()->name());

    // Without its own clickable the tap reaches the parent's.
    Engine::Object::Destroy(probe);
    // The frame lets the destruction take effect, so that the next press no longer finds the box's
    // own clickable.
    Tick();
    Press(Centre(), Centre(), 2);
    EXPECT_EQ(1, parentProbe->clicks);

    // A box that takes the pointer's click itself (a choice's answer) keeps the tap from the
    // clickable above it.
    auto* answer = box->AddComponent<AnswerProbe>();
    Press(Centre(), Centre(), 2);
    EXPECT_EQ(1, parentProbe->clicks);
    Engine::Object::Destroy(answer);
    Tick();

    // A Click lock: no raycast, no call, no effect.
    InputLock lock(LockType::Click);
    manager->AddLock(lock);
    // LastPlayed is already set by the earlier taps, so the check has to compare with its value
    // from before the press and not with null.
    auto* before = fx->LastPlayed();
    Press(Centre(), Centre(), 2);
    EXPECT_EQ(1, parentProbe->clicks);
    EXPECT_EQ(before, fx->LastPlayed());
    manager->RemoveLock(lock);

    // A tap on nothing still plays the effect.
    Engine::World::Get().RunFor(0.5f);  // the first effect has ended
    Press(Corner(), Corner(), 2);
    EXPECT_EQ(1, parentProbe->clicks);
    ASSERT_NE(nullptr, fx->LastPlayed());
    // The effect is placed at the pressed pixel, Corner's 10 and 10, with a z of 10.
    EXPECT_EQ(Engine::Vector3(10, 10, 10), fx->LastPlayed()->transform()->position());
    // Detached first so that the box outlives the parent: TearDown destroys it through its own
    // pointer.
    box->transform()->SetParent(nullptr);
    Engine::Object::Destroy(parent);
}

TEST_F(InputManagerTest, ANewEventSystemIsMadeWhenThereIsNone) {
    ASSERT_EQ(nullptr, Engine::EventSystem::current());
    // The first call creates the object together with its input module, and the call at the end of
    // the test must return that same one. TearDown destroys whichever event system is current.
    Engine::EventSystem* es = manager->raycastHandler().eventSystem();
    ASSERT_NE(nullptr, es);
    EXPECT_EQ("EventSystem", es->gameObject()->name());
    EXPECT_NE(nullptr, es->gameObject()->GetComponent<Engine::StandaloneInputModule>());
    EXPECT_EQ(es, manager->raycastHandler().eventSystem());
}

TEST_F(InputManagerTest, FilterFirstRaycastResultAndMask) {
    auto* ui = Engine::GameObject::Create("UIThing");
    ui->SetLayer(5);
    // Entry 0 stays without an object, so the filter has to skip it. Mask -1 admits every layer
    // and the first real hit, ui, wins; mask 1 admits only layer 0, which skips ui on layer 5 and
    // gives the box; 1 << 7 matches neither and gives a result with no object.
    std::vector<Engine::RaycastResult> results(3);
    results[1].gameObject = ui;
    results[2].gameObject = box;
    EXPECT_EQ(ui, TarnRaycastHandler::FilterFirstRaycastResult(results, -1).gameObject.get());
    EXPECT_EQ(box, TarnRaycastHandler::FilterFirstRaycastResult(results, 1).gameObject.get());
    EXPECT_EQ(nullptr, TarnRaycastHandler::FilterFirstRaycastResult(results, 1 << 7).gameObject.get());
    EXPECT_FALSE(manager->raycastHandler().CheckIfMasked(nullptr, -1));
    EXPECT_TRUE(manager->raycastHandler().CheckIfMasked(ui, 1 << 5));
    Engine::Object::Destroy(ui);
}

TEST_F(InputManagerTest, LockOverlayLabels) {
    manager->IsDebug = true;
    InputLock lock(LockType::Drag | LockType::Motion);
    manager->AddLock(lock);
    // The overlay is drawn as part of a frame, so a tick has to come between switching IsDebug and
    // reading the labels.
    Tick();
    const auto& labels = Engine::GUI::Labels();
    ASSERT_EQ(9u, labels.size());
    EXPECT_EQ("Click: False", labels[0].text);
    EXPECT_EQ("Drag: True", labels[1].text);
    // Locked types are drawn in red and free ones in green.
    EXPECT_EQ(Engine::Color(1, 0, 0, 1), labels[1].color);
    EXPECT_EQ(Engine::Color(0, 1, 0, 1), labels[0].color);
    EXPECT_EQ(Engine::Rect(40, 90, 500, 200), labels[1].rect);
    EXPECT_EQ(40, labels[1].fontSize);
    EXPECT_EQ("------------", labels[5].text);
    // The two tops fit rows of 45 px: label 1 at 90, label 5 at 90 + 4 x 45 = 270.
    EXPECT_EQ(Engine::Rect(40, 270, 500, 500), labels[5].rect);
    EXPECT_EQ("All: False", labels[6].text);
    // Drag and Motion are both locked, so this combination reads True; the next one also needs
    // Click and Zoom.
    EXPECT_EQ("CameraRotate(Drag | Motion): True", labels[7].text);
    EXPECT_EQ("OnlyPhoto(Click | Drag | Zoom | Motion): False", labels[8].text);
    manager->IsDebug = false;
    Tick();
    EXPECT_TRUE(Engine::GUI::Labels().empty());
}

namespace {
class MotionSwitchTest : public TarnTest::SaveFixture {};
}  // namespace

TEST_F(MotionSwitchTest, StoredFirstThenSwitchedAndWithoutAHandlerOnlyStored) {
    Tarn::Common::DeviceCacher::Init(Branch::Production, Env::Release, true);
    InputManager* manager = InputManager::I();
    ASSERT_NE(nullptr, manager);
    manager->m_motionHandler = nullptr;
    // With no handler there is nothing to switch: the choice reaches the store while
    // IsMotionEnabled stays false.
    manager->SetMotionControl(true);
    EXPECT_NE(std::string::npos, StoredJson("DeviceData").value_or("").find("\"IsMotion\":true"));
    EXPECT_FALSE(manager->IsMotionEnabled());

    auto* go = Engine::GameObject::Create("Motion");
    auto* handler = go->AddComponent<Motion::MotionHandler>();
    auto* rotate = go->AddComponent<Motion::RotateBehaviour>();
    handler->m_motionBehaviours = {Engine::Ref<Motion::MotionBehaviour>(rotate)};
    manager->m_motionHandler = handler;
    manager->SetMotionControl(false);
    EXPECT_NE(std::string::npos, StoredJson("DeviceData").value_or("").find("\"IsMotion\":false"));
    EXPECT_FALSE(manager->IsMotionEnabled());
    EXPECT_FALSE(rotate->enabled());
    manager->Init(true);  // sets the behaviours, stores nothing
    EXPECT_TRUE(manager->IsMotionEnabled());
    EXPECT_TRUE(rotate->enabled());
    // The store keeps false from the switch above while the live state is true, which tells Init's
    // path apart from SetMotionControl's.
    EXPECT_NE(std::string::npos, StoredJson("DeviceData").value_or("").find("\"IsMotion\":false"));
    // Cleared before the object goes, so the manager is not left with a pointer to a destroyed
    // handler.
    manager->m_motionHandler = nullptr;
    Engine::Object::Destroy(go);
    Engine::World::Get().Tick();
}
