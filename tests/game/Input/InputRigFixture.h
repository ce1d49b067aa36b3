/*
 * Builds and tears down the scene that the gesture tests share, and offers helpers that drive it
 * frame by frame. Input is set through Press or the engine's own calls and has its effect when
 * Tick runs a frame; the recognisers and the manager then raise events, which Recorder adds to one
 * log in order of arrival. ClickProbe writes to the same log, so direct calls and events can be
 * compared in sequence. SetUp connects the handlers to the manager before Init, and TearDown
 * clears those pointers before the objects are destroyed.
 */
#pragma once
// The input rig on a 1920 x 1080 screen over the demo pack's settings, built afresh for each test
// (the world's reset after a test takes the input manager singleton with it): the input manager,
// a rig object with the touch handler, the recognisers, the motion handler and the click effects,
// a camera with a physics raycaster, and a clickable box seen at the screen centre. Recorder logs
// what reaches the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Input/DomainEvents/InputMotionEvent.h"
#include "game/Input/DomainEvents/InputRightStickEvent.h"
#include "game/Input/DomainEvents/InputZoomEvent.h"
#include "game/Input/FX/InputFXManager.h"
#include "game/Input/IClickable.h"
#include "game/Input/InputManager.h"
#include "game/Input/Motion/MotionHandler.h"
#include "game/Input/Touch/DragBehaviour.h"
#include "game/Input/Touch/TapBehaviour.h"
#include "game/Input/Touch/TouchHandler.h"
#include "game/Input/Touch/ZoomBehaviour.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UpdateManager.h"

namespace TarnTest {

// Counts the taps it receives through IClickable. With a log it also writes its object's name,
// such as "OnClick Box"; without one it only counts, as for the probes a test adds itself.
class ClickProbe : public Engine::MonoBehaviour, public Tarn::Inputs::IClickable {
public:
    void OnClick() override {
        ++clicks;
        if (log) log->push_back("OnClick " + gameObject()->name());
    }
    int clicks = 0;
    // Not owned. The fixture points its own probe at recorder.log.
    std::vector<std::string>* log = nullptr;
};

// What reaches the game, one line per event, in order.
struct Recorder {
    std::vector<std::string> log;
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }

    Recorder() {
        using Tarn::Utilities::DomainEvents;
        // Registration is tied to this address, so a Recorder has to stay where it was built.
        DomainEvents::Register<&Recorder::OnDrag>(this);
        DomainEvents::Register<&Recorder::OnZoom>(this);
        DomainEvents::Register<&Recorder::OnMotion>(this);
        DomainEvents::Register<&Recorder::OnStick>(this);
        DomainEvents::Register<&Recorder::OnDragEnd>(this);
        DomainEvents::Register<&Recorder::OnZoomEnd>(this);
        DomainEvents::Register<&Recorder::OnClick>(this);
    }
    ~Recorder() {
        using Tarn::Utilities::DomainEvents;
        // Mirrors the constructor handler by handler; one added there needs its line here too.
        DomainEvents::Unregister<&Recorder::OnDrag>(this);
        DomainEvents::Unregister<&Recorder::OnZoom>(this);
        DomainEvents::Unregister<&Recorder::OnMotion>(this);
        DomainEvents::Unregister<&Recorder::OnStick>(this);
        DomainEvents::Unregister<&Recorder::OnDragEnd>(this);
        DomainEvents::Unregister<&Recorder::OnZoomEnd>(this);
        DomainEvents::Unregister<&Recorder::OnClick>(this);
    }
    void OnDrag(const Tarn::Inputs::InputDragEvent& e) {
        // Fixed decimals round off float noise, so tests can compare whole lines as strings.
        log.push_back(Engine::Format("drag {0:F3} {1:F3}", e.rotationDelta.x, e.rotationDelta.y));
    }
    void OnZoom(const Tarn::Inputs::InputZoomEvent& e) {
        log.push_back(Engine::Format("zoom {0:F4}", e.zoomDelta));
    }
    void OnMotion(const Tarn::Inputs::InputMotionEvent& e) {
        log.push_back(Engine::Format("motion {0:F3} {1:F3}", e.motionDelta.x, e.motionDelta.y));
    }
    void OnStick(const Tarn::Inputs::InputRightStickEvent& e) {
        // Printed without fixed decimals, so whole numbers stay bare: 5 and 6 give "stick 5 6".
        log.push_back(Engine::Format("stick {0} {1}", e.delta.x, e.delta.y));
    }
    void OnDragEnd(const std::shared_ptr<Tarn::Inputs::DragEndEvent>& e) {
        log.push_back(Engine::Format("dragEnd {0}", e->dragDelta));
    }
    void OnZoomEnd(const std::shared_ptr<Tarn::Inputs::ZoomEndEvent>&) { log.push_back("zoomEnd"); }
    void OnClick(const Tarn::Inputs::ClickEvent&) { log.push_back("click"); }

    // Counts the lines that begin with prefix; rfind from position 0 can match only at the front.
    // Mind overlapping prefixes: "drag" also counts "dragEnd 4", so a test that wants rotations
    // alone passes "drag " with the space. "click" does not count the probe's "OnClick Box".
    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        for (const auto& l : log)
            if (l.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

class InputRigFixture : public ::testing::Test {
protected:
    using InputManager = Tarn::Inputs::InputManager;

    void SetUp() override {
        Engine::Debug::SetEcho(getenv("TARN_ECHO") != nullptr);
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        Engine::Screen::SetResolution(1920, 1080);
        // Touches, buttons and an injected rotation rate are global to the engine and would
        // otherwise carry over from an earlier test.
        Engine::Input::Reset();
        Engine::Input::gyro().Reset();
        // Called only for its effect, so that the update manager is there before the input manager
        // and the rig's components.
        Tarn::UpdateManager::I();
        manager = InputManager::I();
        ASSERT_NE(nullptr, manager);

        rig = Engine::GameObject::Create("Rig");
        touch = rig->AddComponent<Tarn::Inputs::Touch::TouchHandler>();
        tap = rig->AddComponent<Tarn::Inputs::Touch::TapBehaviour>();
        drag = rig->AddComponent<Tarn::Inputs::Touch::DragBehaviour>();
        zoom = rig->AddComponent<Tarn::Inputs::Touch::ZoomBehaviour>();
        motion = rig->AddComponent<Tarn::Inputs::Motion::MotionHandler>();
        rotate = rig->AddComponent<Tarn::Inputs::Motion::RotateBehaviour>();
        motion->m_motionBehaviours = {Engine::Ref<Tarn::Inputs::Motion::MotionBehaviour>(rotate)};
        fx = rig->AddComponent<Tarn::Inputs::FX::InputFXManager>();
        fx->m_fxIngameClick.Base = "Templates/InputFX/Ingame";
        fx->m_fxOutgameClick.Base = "Templates/InputFX/Outgame";
        manager->m_motionHandler = motion;
        manager->m_inputFXManager = fx;

        cameraObject = Engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        cameraObject->AddComponent<Engine::PhysicsRaycaster>();
        box = Engine::GameObject::Create("Box");
        // Straight ahead of the camera, which stays at the origin, so a press at Centre() hits the
        // box.
        box->transform()->SetPosition({0, 0, 5});
        box->AddComponent<Engine::BoxCollider>();
        probe = box->AddComponent<ClickProbe>();
        probe->log = &recorder.log;

        Tarn::UI::UIManager::I()->LoadCommon({});
        // Runs after the handlers are assigned, because it passes the motion setting on to them.
        // With false, no motion lines are logged until a test enables the handler.
        manager->Init(false);
        Tick();
    }

    void TearDown() override {
        // Some tests end with a lock still applied, the overlay test for one.
        manager->ResetLocks();
        manager->IsDebug = false;
        // Both pointers are cleared before the rig goes, so the manager keeps none to a destroyed
        // component.
        manager->m_motionHandler = nullptr;
        manager->m_inputFXManager = nullptr;
        Tarn::UI::UIManager::I()->UnloadAsset(Tarn::UI::UIType::Common);
        for (auto* go : {rig, cameraObject, box})
            if (go) Engine::Object::Destroy(go);
        // The raycast handler makes an event system on demand, and no member of the fixture points
        // to it, so it is looked up here.
        if (auto* es = Engine::EventSystem::current()) Engine::Object::Destroy(es->gameObject());
        Engine::Input::Reset();
        Engine::Input::gyro().Reset();
        // One more frame lets the destructions take effect before the content they were built from
        // is unmounted.
        Tick();
        Engine::ContentPack::Unmount();
    }

    static void Tick(float dt = 1.0f / 60.0f) { Engine::World::Get().Tick(dt); }
    static void Frames(int n, float dt = 1.0f / 60.0f) { Engine::World::Get().RunFrames(n, dt); }
    static Engine::Vector2 Centre() { return {960, 540}; }
    // Far from the box, so a press here hits nothing clickable.
    static Engine::Vector2 Corner() { return {10, 10}; }

    // Finger 0 down at `from` and up at `to` after `frames` frames (at dt each).
    void Press(Engine::Vector2 from, Engine::Vector2 to, int frames, float dt = 1.0f / 60.0f,
               int finger = 0) {
        Engine::Input::BeginTouch(finger, from);
        Tick(dt);
        // Starts at 1 because the tick after BeginTouch was the first frame. With frames = 2 the
        // finger goes down in one frame, is held in a second and lifts in a third. It is held at
        // `from`, so the whole way to `to` is covered in the lifting frame.
        for (int i = 1; i < frames; ++i) {
            Engine::Input::MoveTouch(finger, from);
            Tick(dt);
        }
        Engine::Input::EndTouch(finger, to);
        Tick(dt);
    }

    // These point to objects that the world owns. A test that calls TearDown and SetUp itself gets
    // new ones, so copies taken before must not be used after.
    InputManager* manager = nullptr;
    Engine::GameObject* rig = nullptr;
    Tarn::Inputs::Touch::TouchHandler* touch = nullptr;
    Tarn::Inputs::Touch::TapBehaviour* tap = nullptr;
    Tarn::Inputs::Touch::DragBehaviour* drag = nullptr;
    Tarn::Inputs::Touch::ZoomBehaviour* zoom = nullptr;
    Tarn::Inputs::Motion::MotionHandler* motion = nullptr;
    Tarn::Inputs::Motion::RotateBehaviour* rotate = nullptr;
    Tarn::Inputs::FX::InputFXManager* fx = nullptr;
    Engine::GameObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* box = nullptr;
    ClickProbe* probe = nullptr;
    // Built with the test object and not in SetUp, so it already listens while SetUp runs and
    // survives a rebuild of the rig within a test. Neither SetUp nor TearDown clears its log.
    Recorder recorder;
};

}  // namespace TarnTest
