// The press widgets: the long press, the press feedback, the press sounds and the
// collider-shaped hit image.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/UI/Widgets/ButtonClickPeformer.h"
#include "game/UI/Widgets/ButtonSoundTrigger.h"
#include "game/UI/Widgets/Collider2DImage.h"
#include "game/UI/Widgets/LongPressEvent.h"
#include "tests/FreshWorld.h"

namespace {

using Engine::Vector3;

// Delivers one named pointer event straight to the handlers on `go`. No raycast chooses the
// target, so a component that should stay silent has to decline by itself. An unknown name sends
// nothing, and a misspelt one would make a test pass or fail for the wrong reason.
void Send(Engine::GameObject* go, const char* what) {
    Engine::PointerEventData data;
    const std::string w = what;
    namespace EE = Engine::ExecuteEvents;
    if (w == "down")
        EE::Execute<Engine::IPointerDownHandler>(go, &Engine::IPointerDownHandler::OnPointerDown, data);
    if (w == "up") EE::Execute<Engine::IPointerUpHandler>(go, &Engine::IPointerUpHandler::OnPointerUp, data);
    if (w == "click")
        EE::Execute<Engine::IPointerClickHandler>(go, &Engine::IPointerClickHandler::OnPointerClick, data);
    if (w == "exit")
        EE::Execute<Engine::IPointerExitHandler>(go, &Engine::IPointerExitHandler::OnPointerExit, data);
    if (w == "drag")
        EE::Execute<Engine::IBeginDragHandler>(go, &Engine::IBeginDragHandler::OnBeginDrag, data);
}

class PressWidgetsTest : public TarnTest::FreshWorld {};

// The hold counts from the down event and fires at one second, while the pointer is still down.
// Up, exit and drag each cancel a hold that has not fired yet; after 1.5 s a drag comes too late
// to take the event back, and the event has been raised just once.
TEST_F(PressWidgetsTest, ALongPressNeedsAWholeSecondWithoutLettingGoLeavingOrDragging) {
    struct Case {
        float held;          // seconds before `ending`
        const char* ending;  // what ends the hold then
        int raised;
    };
    for (Case c : {Case{0.9f, "up", 0}, Case{1.0f, "up", 1}, Case{0.5f, "drag", 0}, Case{0.5f, "exit", 0},
                   Case{1.5f, "drag", 1}}) {
        auto* press = Engine::GameObject::Create("Press")->AddComponent<Tarn::UI::LongPressEvent>();
        int raised = 0;
        press->OnLongPressEvent.Add(Engine::Callback<>::Make(press, [&] { ++raised; }));
        Send(press->gameObject(), "down");
        world().RunFor(c.held);
        Send(press->gameObject(), c.ending);
        // Runs on well past the one-second mark, so a timer that was not cancelled would still
        // fire and be counted: the 0.9 s case is watched until 2.4 s.
        world().RunFor(1.5f);
        EXPECT_EQ(c.raised, raised) << c.held << " " << c.ending;
        // Every row has an object of its own, so no hold or subscription carries over to the next.
        Engine::Object::Destroy(press->gameObject());
        world().Tick();
    }
}

class PressFeedbackTest : public TarnTest::FreshWorld {
protected:
    // The display child is parented before the performer is added, so it is there to be found when
    // the component starts.
    PressFeedbackTest() {
        Engine::GameObject* go = Engine::GameObject::Create("Button");
        button = go->AddComponent<Engine::Button>();
        display = Engine::GameObject::Create("Display")->transform();
        display->SetParent(button->transform());
        // Not the unit scale, so that the reset on enabling can be seen: the z of 2 must become 1.
        display->SetLocalScale({1, 1, 2});
        performer = go->AddComponent<Tarn::Items::ButtonClickPeformer>();
        world().Tick();  // its first frame subscribes
    }
    Vector3 Scale() const { return display->localScale(); }

    Engine::Button* button = nullptr;
    Engine::Transform* display = nullptr;
    Tarn::Items::ButtonClickPeformer* performer = nullptr;
};

TEST_F(PressFeedbackTest, PressShrinksTheDisplayAndReleaseSpringsBackToOne) {
    EXPECT_EQ(display, performer->displayer());
    EXPECT_EQ(Vector3(1, 1, 1), Scale());  // enabling reset it
    // Sets z to 2 again after the reset, to show that the press and the release change x and y but
    // leave z alone.
    display->SetLocalScale({1, 1, 2});
    Send(button->gameObject(), "down");
    world().RunFor(0.12f);
    EXPECT_EQ(Vector3(0.8f, 0.8f, 2), Scale());
    Send(button->gameObject(), "up");
    float peak = 0;
    // Sampled frame by frame because the overshoot to 1.1 is over before the end; a check after
    // the whole time would see only the final 1.
    for (int frame = 0; frame < 15; ++frame) {  // 0.25 s
        world().Tick();
        peak = std::max(peak, Scale().x);
    }
    EXPECT_NEAR(1.1f, peak, 1e-4f);
    EXPECT_EQ(Vector3(1, 1, 2), Scale());
}

TEST_F(PressFeedbackTest, AQuickPressAndReleaseEndsAtScaleOne) {
    // With 0 frames the release arrives before the shrink has run at all; 3 frames leave about
    // 0.05 s between the two. The rounds share one display, so a scale left wrong by one would
    // also upset the next.
    for (int frames : {0, 1, 3}) {
        Send(button->gameObject(), "down");
        world().RunFrames(frames);
        Send(button->gameObject(), "up");
        world().RunFor(0.5f);
        EXPECT_EQ(Vector3(1, 1, 1), Scale()) << frames;
    }
}

// The flag is read at press time: the refused press must leave the scale alone and must not block
// the next press, which comes without an up in between.
TEST_F(PressFeedbackTest, ANonInteractableButtonDoesNotMoveUntilItIsInteractableAgain) {
    button->SetInteractable(false);
    Send(button->gameObject(), "down");
    world().RunFor(0.12f);
    EXPECT_EQ(Vector3(1, 1, 1), Scale());
    button->SetInteractable(true);
    Send(button->gameObject(), "down");
    world().RunFor(0.12f);
    EXPECT_NEAR(0.8f, Scale().x, 1e-4f);
}

TEST_F(PressWidgetsTest, WithoutADisplayChildTheButtonItselfIsScaledAfterAWarning) {
    // Created before the component, because the warning is logged by the time its first frame has
    // run.
    Engine::LogCapture log;
    Engine::GameObject* go = Engine::GameObject::Create("Plain");
    auto* button = go->AddComponent<Engine::Button>();
    auto* performer = go->AddComponent<Tarn::Items::ButtonClickPeformer>();
    world().Tick();
    EXPECT_TRUE(log.Contains("Button Displayer is null, use button transform instead"));
    EXPECT_EQ(button->transform(), performer->displayer());
    Send(go, "down");
    world().RunFor(0.12f);
    EXPECT_NEAR(0.8f, go->transform()->localScale().x, 1e-4f);
}

class PressSoundTest : public TarnTest::FreshWorld {
protected:
    PressSoundTest() {
        // The listener receives every audio instruction, so the filter keeps just the one-shot
        // plays and records their keys in order.
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            if (i.Operation == "PlayOneShot") played.push_back(i.Key);
        });
        Engine::GameObject* go = Engine::GameObject::Create("Button");
        image = go->AddComponent<Engine::Image>();
        button = go->AddComponent<Engine::Button>();
        sounds = go->AddComponent<Tarn::Items::ButtonSoundTrigger>();
        sounds->m_pointDownSound = "Down";
        sounds->m_pointUpSound = "Up";
        sounds->m_pointClickSound = "Click";
        world().Tick();
    }
    // The listener is static and captures this fixture, so it must be cleared before `played` is
    // destroyed.
    ~PressSoundTest() override { Vix::VixAudioManager::SetListener(nullptr); }
    // Clears the record first, so the result holds the keys of this press alone, in the order
    // down, up, click.
    std::vector<std::string> Press() {
        played.clear();
        for (const char* e : {"down", "up", "click"}) Send(button->gameObject(), e);
        return played;
    }

    Engine::Image* image = nullptr;
    Engine::Button* button = nullptr;
    Tarn::Items::ButtonSoundTrigger* sounds = nullptr;
    std::vector<std::string> played;
};

TEST_F(PressSoundTest, SoundsFollowTheInteractableAndRaycastTargetFlags) {
    const std::vector<std::string> all{"Down", "Up", "Click"};
    EXPECT_EQ(all, Press());
    // Sounds need both flags, so `sounds` is true only in the rows where both are. The rows turn
    // the flags off and on in different orders, to show that the component can enable itself again
    // after having been disabled.
    struct Case {
        bool interactable, raycastTarget, sounds;
    };
    // In order: each row changes the flags of the row before; the component follows within a frame.
    for (Case c : {Case{false, true, false}, Case{false, false, false}, Case{false, true, false},
                   Case{true, true, true}, Case{true, false, false}, Case{true, true, true}}) {
        button->SetInteractable(c.interactable);
        image->SetRaycastTarget(c.raycastTarget);
        // The component picks up the flags during a frame; without this tick it would still be in
        // the state of the previous row.
        world().Tick();
        EXPECT_EQ(c.sounds, sounds->enabled()) << c.interactable << c.raycastTarget;
        EXPECT_EQ(c.sounds ? all : std::vector<std::string>{}, Press()) << c.interactable << c.raycastTarget;
    }
}

class ColliderImageTest : public TarnTest::FreshWorld {
protected:
    // A 100 x 100 image at (200, 200) on the screen, with hit boxes round (175, 200) and (225, 200).
    ColliderImageTest() {
        go = Engine::GameObject::Create("Hit");
        left = go->AddComponent<Engine::BoxCollider2D>();
        left->SetOffset({-25, 0});
        left->SetSize({20, 20});
        right = go->AddComponent<Engine::BoxCollider2D>();
        right->SetOffset({25, 0});
        right->SetSize({20, 20});
        image = go->AddComponent<Tarn::UI::Collider2DImage>();
        image->transform()->SetPosition({200, 200, 0});
        // The colliders were moved through the transform, and physics queries see the new position
        // only after a sync.
        Engine::Physics2D::SyncTransforms();
    }
    bool Hit(float x, float y) const { return image->IsRaycastLocationValid({x, y}, nullptr); }

    Engine::GameObject* go = nullptr;
    Engine::BoxCollider2D* left = nullptr;
    Engine::BoxCollider2D* right = nullptr;
    Tarn::UI::Collider2DImage* image = nullptr;
};

TEST_F(ColliderImageTest, OnlyPointsInsideAColliderCount) {
    EXPECT_EQ(0.0f, image->color().a);  // no sprite: an invisible hit area
    EXPECT_EQ(2u, image->Colliders().size());
    struct Case {
        float x, y;
        bool hit;
    };
    // The left box covers x 165 to 185 and the right one 215 to 235, both y 190 to 210. So (200,
    // 200) falls in the gap and (175, 240) above the left box, though both lie within the image's
    // rectangle.
    for (Case c : {Case{175, 200, true}, Case{225, 205, true}, Case{200, 200, false}, Case{175, 240, false},
                   Case{400, 400, false}})
        EXPECT_EQ(c.hit, Hit(c.x, c.y)) << c.x << "," << c.y;
}

TEST_F(ColliderImageTest, TheRaycastTargetFollowsTheCollidersWithinAFrame) {
    world().Tick();
    EXPECT_TRUE(image->raycastTarget());
    // One enabled collider is enough to keep the image a target; only when both are off does the
    // flag drop.
    left->SetEnabled(false);
    world().Tick();
    EXPECT_TRUE(image->raycastTarget());
    right->SetEnabled(false);
    world().Tick();
    EXPECT_TRUE(image->AllCollidersDisabled());
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_TRUE(Hit(200, 200));  // not a target: the filter lets everything through
    right->SetEnabled(true);
    world().Tick();
    EXPECT_TRUE(image->raycastTarget());
    // The collider has just been enabled again, so physics is synced before the query that should
    // find it.
    Engine::Physics2D::SyncTransforms();
    EXPECT_TRUE(Hit(225, 200));
    // A destroyed collider reads as null and as disabled.
    Engine::Object::Destroy(right);
    world().RunFrames(2);
    // The list keeps its slot for the destroyed collider, so code that walks Colliders() has to
    // expect null entries. Left is still disabled, which leaves no enabled collider.
    EXPECT_EQ(nullptr, image->Colliders()[1]);
    EXPECT_FALSE(image->raycastTarget());
}

// Having no colliders is not the same as having them all disabled: here the filter rejects the
// point, there it lets it through.
TEST_F(PressWidgetsTest, AnImageWithoutCollidersNeverAcceptsAHit) {
    auto* image = Engine::GameObject::Create("Bare")->AddComponent<Tarn::UI::Collider2DImage>();
    world().Tick();
    EXPECT_TRUE(image->Colliders().empty());
    EXPECT_FALSE(image->IsRaycastLocationValid({0, 0}, nullptr));
    image->SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(0.4f, image->color().a);
    EXPECT_FLOAT_EQ(1.0f, image->color().r);
}

}  // namespace
