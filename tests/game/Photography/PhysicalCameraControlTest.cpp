/*
 * Drives a PhysicalCameraControl through its setters, through events on the domain bus and through
 * ISO dial items, then checks exposure, focal length, focus and field of view. The fixture puts a
 * render camera, an optical camera and the control on one game object. Values are read back from
 * the control or from the optical camera's data record, while a recorder subscribed to the bus
 * shows which events were raised. World ticks matter: the first one copies the authored lens into
 * the record, later ones ease the focus distance, and a destroyed object is gone after the next
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnapList.h"
#include "game/Photography/PhysicalCamera/FStopChangeEvent.h"
#include "game/Photography/PhysicalCamera/FStopChangeTrigger.h"
#include "game/Photography/PhysicalCamera/FocalLengthChangeEvent.h"
#include "game/Photography/PhysicalCamera/ISOChangeEvent.h"
#include "game/Photography/PhysicalCamera/ISOChangeTrigger.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"
#include "game/Photography/PhysicalCamera/ShutterChangeEvent.h"
#include "game/Photography/PhysicalCamera/ShutterChangeTrigger.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/game/Photography/PlainOpticalCamera.h"

using namespace Tarn::PhotographySystem::PhysicalCamera;
using Tarn::PhotographySystem::PhysicalCameraControl::PhysicalCameraControl;
using Tarn::Utilities::DomainEvents;

namespace {

// Records events from its construction on, so where a test creates it decides what it sees: before
// the first tick it catches the authored 50 mm, after that tick it starts empty.
struct CameraEvents {
    std::vector<float> focalLengths;
    std::vector<int> isos;
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }
    CameraEvents() {
        DomainEvents::Register<&CameraEvents::OnFocal>(this);
        DomainEvents::Register<&CameraEvents::OnIso>(this);
    }
    // The bus was handed this recorder's address, and the recorder lives on a test's stack, so
    // both registrations are undone before the vectors go. A handler added to the constructor
    // needs its counterpart here.
    ~CameraEvents() {
        DomainEvents::Unregister<&CameraEvents::OnFocal>(this);
        DomainEvents::Unregister<&CameraEvents::OnIso>(this);
    }
    void OnFocal(const FocalLengthChangeEvent& e) { focalLengths.push_back(e.FocalLength); }
    void OnIso(const ISOChangeEvent& e) { isos.push_back(e.targetISO); }
};

class PhysicalCameraControlTest : public TarnTest::FreshWorld {
protected:
    // The control is added last because a test reads its optical camera and render camera before
    // any tick; both must already be on the object and linked by then.
    PhysicalCameraControlTest() {
        cameraObject = Engine::GameObject::Create("Photography");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetUsePhysicalProperties(true);
        camera->SetFocalLength(50);
        optical = cameraObject->AddComponent<TarnTest::PlainOpticalCamera>();
        optical->SetActiveCamera(camera);
        control = cameraObject->AddComponent<PhysicalCameraControl>();
    }
    static void Tick(float dt = 1.0f / 60.0f) { Engine::World::Get().Tick(dt); }
    // Writes through this reference go straight to the record and bypass the control's setters, so
    // no exposure trade happens.
    OpticalCameraData& data() { return optical->cameraData(); }

    Engine::GameObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
    TarnTest::PlainOpticalCamera* optical = nullptr;
    PhysicalCameraControl* control = nullptr;
};

TEST_F(PhysicalCameraControlTest, FindsItsOpticalCameraAndTakesTheAuthoredLensOnItsFirstFrame) {
    EXPECT_EQ(control->OpticalCamera(), optical);
    EXPECT_EQ(control->Camera(), camera);
    EXPECT_TRUE(control->IsUsingPhysicalProperties());
    // Created ahead of the first tick so that the announcement of the authored lens is caught; the
    // second tick must not repeat it.
    CameraEvents events;
    Tick();
    EXPECT_FLOAT_EQ(control->FocalLength(), 50);
    EXPECT_EQ(events.focalLengths, std::vector<float>{50});
    Tick();
    EXPECT_EQ(events.focalLengths.size(), 1u);
}

TEST_F(PhysicalCameraControlTest, ExposureLockTradesShutterAgainstAperture) {
    Tick();  // the record takes the camera's 50 mm, so both sides of the trade use one lens
    // A row starts at its own f-stop and 1/100 s. With the lock on, going to 1/400 s cuts the time
    // to a quarter, so the f-number is divided by the square root of 4: f/8 becomes f/4. Going
    // from f/8 to f/16 passes a quarter of the light, so the time grows fourfold to 1/25 s. From
    // f/0.7 the trade would ask for f/0.35; the aperture stays put and the shutter still takes the
    // requested speed.
    struct Case {
        const char* what;
        bool lock;
        float fStop;
        void (*request)(PhysicalCameraControl&);
        float expectedFStop;
        float expectedShutter;
    } cases[] = {
        {"faster shutter opens up", true, 8, [](PhysicalCameraControl& c) { c.SetShutterSpeed(1.0f / 400); },
         4, 1.0f / 400},
        {"wider aperture speeds up", true, 8, [](PhysicalCameraControl& c) { c.SetFStop(4); }, 4, 1.0f / 400},
        {"stopping down slows down", true, 8, [](PhysicalCameraControl& c) { c.SetFStop(16); }, 16,
         1.0f / 25},
        {"f/0.7 cannot open further", true, 0.7f,
         [](PhysicalCameraControl& c) { c.SetShutterSpeed(1.0f / 400); }, 0.7f, 1.0f / 400},
        {"unlocked shutter alone", false, 8, [](PhysicalCameraControl& c) { c.SetShutterSpeed(1.0f / 400); },
         8, 1.0f / 400},
        {"unlocked aperture alone", false, 8, [](PhysicalCameraControl& c) { c.SetFStop(4); }, 4, 1.0f / 100},
        {"same shutter, locked", true, 8, [](PhysicalCameraControl& c) { c.SetShutterSpeed(1.0f / 100); }, 8,
         1.0f / 100},
        {"same f-stop within a millionth", true, 8, [](PhysicalCameraControl& c) { c.SetFStop(8.0000001f); },
         8, 1.0f / 100},
    };
    for (const Case& c : cases) {
        // The lock comes off before the start values are written and is set again afterwards, so
        // it is engaged on this row's exposure and not on what the previous row left behind.
        control->SetLockExposure(false);
        data().SetAperture(c.fStop);
        data().SetShutterSpeed(1.0f / 100);
        control->SetLockExposure(c.lock);
        c.request(*control);
        EXPECT_NEAR(control->FStop(), c.expectedFStop, 1e-4f) << c.what;
        // The tolerance is tighter than for the f-stop because shutter times are small numbers:
        // 1/400 s is 0.0025.
        EXPECT_NEAR(control->ShutterSpeed(), c.expectedShutter, 1e-6f) << c.what;
    }
}

TEST_F(PhysicalCameraControlTest, IsoIsClampedAndTheBusReachesTheSetters) {
    CameraEvents events;
    control->SetISO(50);
    EXPECT_EQ(control->ISO(), 100);
    control->SetISO(3200);
    EXPECT_EQ(control->ISO(), 1600);
    // Setting the ISO directly raises no ISOChangeEvent. The event is a request that the control
    // answers, not an announcement it makes.
    EXPECT_TRUE(events.isos.empty());

    DomainEvents::Raise(ISOChangeEvent{400});
    DomainEvents::Raise(ShutterChangeEvent{1.0f / 60});
    DomainEvents::Raise(FStopChangeEvent{5.6f});
    EXPECT_EQ(control->ISO(), 400);
    // Read after the f-stop event, so it also shows that the exposure lock is off by default: a
    // trade for a changed f-stop would have moved the shutter away from 1/60 s.
    EXPECT_FLOAT_EQ(control->ShutterSpeed(), 1.0f / 60);
    EXPECT_FLOAT_EQ(control->FStop(), 5.6f);

    // The destruction takes effect during the tick. After it the control pointer must not be used,
    // which is why the ISO is then read from the optical camera; it keeps 400 because nobody
    // answers the 800 event any more.
    Engine::Object::Destroy(control);
    Tick();
    DomainEvents::Raise(ISOChangeEvent{800});
    EXPECT_EQ(optical->cameraData().iso(), 400);
}

TEST_F(PhysicalCameraControlTest, FocalLengthIsStoredAsAskedAndAnnouncedOnce) {
    // Uses up the first-frame announcement of 50 mm before the recorder exists, so the list holds
    // just what the setter raises. The second request for 30 mm changes nothing and adds no entry.
    Tick();
    CameraEvents events;
    control->SetFocalLength(30);
    control->SetFocalLength(30);
    EXPECT_FLOAT_EQ(control->FocalLength(), 30);
    EXPECT_EQ(events.focalLengths, std::vector<float>{30});
    // No clamp here: the controller clamps its target.
    control->SetFocalLength(400);
    EXPECT_FLOAT_EQ(control->FocalLength(), 400);
}

TEST_F(PhysicalCameraControlTest, DollyZoomWalksBackSoTheFocusedObjectKeepsItsSize) {
    control->SetFocalLength(18);
    auto* target = Engine::GameObject::Create("Vase")->transform();
    target->SetPosition({0, 0, 10});
    control->SetFocusObject(target);
    // The distance is measured as soon as the focus object is set, without a tick.
    EXPECT_FLOAT_EQ(control->FocusDistance(), 10);

    control->SetFocalLength(36);  // dolly zoom off: the camera stays
    EXPECT_FLOAT_EQ(cameraObject->transform()->position().z, 0);

    // The lens returns to 18 mm while the dolly zoom is still off. With it on, halving the focal
    // length would halve the distance and pull the camera forward to z = 5.
    control->SetFocalLength(18);
    control->SetDollyZoom(true);
    // The image size goes with focal length divided by distance, so 18/10 must equal 36/20: the
    // distance doubles to 20 and the camera backs from z = 0 to z = -10.
    control->SetFocalLength(36);
    EXPECT_NEAR(cameraObject->transform()->position().z, -10, 1e-4f);
    EXPECT_NEAR(control->FocusDistance(), 20, 1e-4f);

    control->SetFocusObject(nullptr);  // without a focus object nothing moves
    control->SetFocalLength(18);
    // With the vase still in focus, going from 36 mm to 18 mm would have brought the camera back
    // to z = 0.
    EXPECT_NEAR(cameraObject->transform()->position().z, -10, 1e-4f);
}

TEST_F(PhysicalCameraControlTest, FocusDistanceEasesTowardThePlaneAndKeepsItsTargetWhenCleared) {
    auto* target = Engine::GameObject::Create("Vase")->transform();
    target->SetPosition({3, 1, 10});  // off the axis: the plane across the view counts
    control->SetFocusObject(target);
    EXPECT_TRUE(control->HasFocusObject());
    // The straight line to the vase is the square root of 110, about 10.49; the depth along the
    // view is 10. The target takes that value at once while the real distance still stands at 0.
    EXPECT_FLOAT_EQ(control->TargetFocusDistance(), 10);
    EXPECT_FLOAT_EQ(control->CurrentRealFocusDistance(), 0);

    Tick();
    EXPECT_NEAR(control->CurrentRealFocusDistance(), 0.5f, 1e-4f);  // 3 × 1/60 of the gap
    // Starts at 1 because one tick has already run. The object is cleared after 30 frames, and the
    // easing goes on toward the remembered 10 for the other 30.
    for (int i = 1; i < 30; ++i) Tick();
    control->SetFocusObject(nullptr);
    EXPECT_FALSE(control->HasFocusObject());
    EXPECT_FLOAT_EQ(control->TargetFocusDistance(), 10);
    for (int i = 30; i < 60; ++i) Tick();
    // 95% of the way after one second at 60 frames a second.
    EXPECT_NEAR(control->CurrentRealFocusDistance(), 10 * (1 - std::pow(0.95, 60)), 1e-3f);
    EXPECT_GT(control->CurrentRealFocusDistance(), 9.5f);
}

TEST_F(PhysicalCameraControlTest, LensFormulas) {
    control->SetFocalLength(18);
    // The sensor is 36 by 24 mm and the angle is 2·atan(side / (2·focal length)). At 18 mm the
    // horizontal angle is 2·atan(1) = 90 degrees, which the inverse below turns back into 18 mm,
    // and the vertical one is about 67.4.
    EXPECT_NEAR(control->HorizontalFOV(), 2 * std::atan(36.0 / 36.0) * 180 / M_PI, 1e-3);
    EXPECT_NEAR(control->VerticalFOV(), 2 * std::atan(24.0 / 36.0) * 180 / M_PI, 1e-3);
    EXPECT_NEAR(control->CalculateFocalLength(90), 18, 1e-3);
    EXPECT_NEAR(control->SensorDiagonal(), std::sqrt(36.0 * 36 + 24 * 24), 1e-3);
    // A round trip: it proves that the two functions undo each other, not which unit the area is
    // in.
    EXPECT_NEAR(
        PhysicalCameraControl::CalculateApertureFromArea(PhysicalCameraControl::CalculateApertureArea(6.25f)),
        6.25f, 1e-4f);
    data().SetAperture(8);
    // No tick has run, and the render camera still has its 50 mm, giving 6.25. The 18 mm in the
    // record would give 2.25.
    EXPECT_FLOAT_EQ(control->ActualAperture(), 50.0f / 8);  // the render camera's lens
}

// A dial of three ISO items under a scroll-snap list.
struct IsoDial {
    Engine::ScrollSnapList* list = nullptr;
    std::vector<ISOChangeTrigger*> triggers;
    IsoDial() {
        auto* view = Engine::GameObject::Create<Engine::RectTransform>("ISODial");
        auto* scroll = view->AddComponent<Engine::ScrollRect>();
        auto* content = Engine::GameObject::Create<Engine::RectTransform>("content", view->transform());
        scroll->SetContent(static_cast<Engine::RectTransform*>(content->transform()));
        scroll->SetVertical(false);
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        // Added before the items are built, because a trigger looks for its list in Awake, which
        // runs inside AddComponent. For the same reason an item is parented under the content
        // before it gets its trigger.
        list = view->AddComponent<Engine::ScrollSnapList>();
        const int values[] = {100, 400, 1600};
        for (int value : values) {
            auto* item = Engine::GameObject::Create<Engine::RectTransform>("ISO" + std::to_string(value),
                                                                           content->transform());
            auto* rt = static_cast<Engine::RectTransform*>(item->transform());
            rt->SetSizeDelta({100, 50});
            // The number of triggers so far serves as the index, placing the 100-wide items side
            // by side at x = 0, 100 and 200.
            rt->SetAnchoredPosition({100.0f * static_cast<float>(triggers.size()), 0});
            auto* trigger = item->AddComponent<ISOChangeTrigger>();
            // Set after Awake has run, so the trigger has to read the value when it is selected
            // and not at start-up.
            trigger->targetISO = value;
            triggers.push_back(trigger);
        }
    }
};

TEST_F(PhysicalCameraControlTest, OnlyTheSelectedDialItemRaisesItsValue) {
    IsoDial dial;
    EXPECT_EQ(dial.triggers[0]->scrollSnapController(), dial.list);
    CameraEvents events;
    // The event is raised within the call: the recorder and the control both have 1600 without a
    // tick, and the items for 100 and 400 stay silent.
    dial.list->SelectIndex(2);
    EXPECT_EQ(events.isos, std::vector<int>{1600});
    EXPECT_EQ(control->ISO(), 1600);
    dial.list->SelectIndex(1);
    EXPECT_EQ(events.isos, (std::vector<int>{1600, 400}));

    // A destroyed item no longer listens.
    Engine::Object::Destroy(dial.triggers[0]->gameObject());
    // Lets the destruction take effect before the next selection; the event list must then stay as
    // it was.
    Tick();
    dial.list->SelectIndex(0);
    EXPECT_EQ(events.isos, (std::vector<int>{1600, 400}));
}

TEST_F(PhysicalCameraControlTest, ATriggerOutsideAnyDialThrowsNamingTheMissingList) {
    using Add = void (*)(Engine::GameObject*);
    // The component type is a template argument, so one small function per trigger type lets a
    // single loop cover the three.
    const Add adds[] = {[](Engine::GameObject* go) { go->AddComponent<ISOChangeTrigger>(); },
                        [](Engine::GameObject* go) { go->AddComponent<ShutterChangeTrigger>(); },
                        [](Engine::GameObject* go) { go->AddComponent<FStopChangeTrigger>(); }};
    for (Add add : adds) {
        // A new capture per round, so the message of one trigger type cannot satisfy the check for
        // the next.
        Engine::LogCapture log;
        auto* stray = Engine::GameObject::Create("Stray");
        add(stray);  // the engine reports what Awake threw
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception,
                                 "on Stray: m_scrollSnapController (ScrollSnapList) is not found"))
            << testing::PrintToString(log.Messages());
    }
}

}  // namespace
