// The on-screen back button over a real back stack.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/loop/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/UI/Common/BackUIHandler.h"
#include "game/UI/RequestShowBackUIEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"

using namespace Tarn;
using UI::BackButtonStyle;
using UI::BackUIHandler;

namespace {

// A back target whose flags the test sets; counts the back requests that reach it.
class Target : public Inputs::IBackTarget {
public:
    // Both flags start true, so a pushed Target asks for the button until a test turns one off.
    // They stay public because tests change them while the target is already on the stack.
    bool canBack = true;
    bool showBtn = true;
    int backs = 0;
    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::View; }
    bool CanBack() const override { return canBack; }
    bool ShowBackBtn() const override { return showBtn; }
    Engine::Task<void> OnEnter() override { co_return; }
    Engine::Task<void> OnLeave() override { co_return; }
    Engine::Task<bool> ReqeustToBack() override {
        ++backs;
        co_return false;  // handles back itself: stays on the stack
    }
    Engine::Task<void> OnBackStart() override { co_return; }
};

// A puzzle that can be pushed as a back target. Set turns on both back flags on each call, so two
// calls with different types differ in nothing but the enter type.
class Closable : public Puzzles::PuzzleBase {
public:
    void Set(Puzzles::PuzzleEnterType type) {
        SetEnterType(type);
        displayBackButton = enabledBackFunction = true;
    }
};

class BackUIHandlerTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        back = Inputs::BackManager::I();
        Inputs::InputManager::I();
        auto* go = Engine::GameObject::Create("BackButton");
        // The object stays inactive while its components are added and the animation's fields are
        // filled, so activation finds the image, hit area, sprites and parameter block in place.
        // Init follows activation.
        go->SetActive(false);
        button = go->AddComponent<Engine::Image>();
        handler = go->AddComponent<BackUIHandler>();
        auto* hitGo = Engine::GameObject::Create("Hit");
        hitGo->transform()->SetParent(go->transform());
        hit = hitGo->AddComponent<Engine::Image>();
        UI::BackUIAnimation& a = handler->m_animation;
        a.m_buttonImage = button;
        a.m_btnClickReciever = hit;
        a.m_fadeImages = {button};
        // The two pictures are separate sprite objects, so a test can tell by pointer which one
        // the button carries.
        a.spriteInfos = {{BackButtonStyle::Default, "", defaultSprite},
                         {BackButtonStyle::Cross, "", crossSprite}};
        a.backBtnParam = std::make_shared<UI::BackButtonParameter>();
        // All four fades last 0.1 s, including the pair used when the picture is switched. A
        // switch fades out and then in, about 0.2 s, so the 0.5 s default of Settle outlasts both.
        for (auto* p : {&a.backBtnParam->fadeIn, &a.backBtnParam->fadeOut, &a.backBtnParam->switchBtnFadeIn,
                        &a.backBtnParam->switchBtnfadeOut})
            p->Time = 0.1f;
        go->SetActive(true);
        handler->Init();
    }
    void Settle(float seconds = 0.5f) { world().RunFor(seconds); }
    float Alpha() const { return button->color().a; }
    // Three conditions must agree: the animation's own state, the enabled image and a nearly
    // opaque colour. A button still fading in therefore does not count as shown.
    bool Shown() const { return handler->m_animation.isShow() && button->enabled() && Alpha() > 0.99f; }
    // One press takes two frames, one with the button down and one with it up, so that the release
    // is seen as a change between frames.
    void PressCancel() {
        Engine::Gamepad::SetButton(Engine::GamepadButton::East, true);
        world().Tick();
        Engine::Gamepad::SetButton(Engine::GamepadButton::East, false);
        world().Tick();
    }

    std::shared_ptr<Engine::Sprite> defaultSprite =
        Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 1, 1), {0, 0});
    std::shared_ptr<Engine::Sprite> crossSprite =
        Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 2, 2), {0, 0});
    Inputs::BackManager* back = nullptr;
    Engine::Image* button = nullptr;
    Engine::Image* hit = nullptr;
    BackUIHandler* handler = nullptr;
    Engine::LogCapture log;
};

// The hit image and the lock must follow the stack in both directions: shown and unlocked after a
// push, hidden and locked after the last target is popped.
TEST_F(BackUIHandlerTest, StartsHiddenAndAnEmptyStackHidesAndLocks) {
    EXPECT_EQ(Alpha(), 0.0f);
    // Right after Init the button is invisible yet unlocked. The lock appears below, once the
    // stack has gone from one target to none.
    EXPECT_FALSE(handler->IsLock);
    Target t;
    back->Push(&t);
    Settle();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(handler->IsLock);
    EXPECT_TRUE(hit->enabled()) << "the hit area follows the shown state";
    back->Pop(&t);
    Settle();
    EXPECT_FALSE(handler->m_animation.isShow());
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(hit->enabled());
    EXPECT_TRUE(handler->IsLock);
}

// The first half starts from a hidden button for each enter type. The second half changes the type
// of a puzzle that stays on the stack, which must swap the picture through a fade.
TEST_F(BackUIHandlerTest, PuzzlesPickTheirPictureAndAChangedEnterTypeSwapsIt) {
    using E = Puzzles::PuzzleEnterType;
    for (auto [type, sprite] :
         std::vector<std::pair<E, std::shared_ptr<Engine::Sprite>>>{{E::CloseButton, crossSprite},
                                                                    {E::SemiTransparent, crossSprite},
                                                                    {E::BackButton, defaultSprite}}) {
        SCOPED_TRACE(Engine::EnumToString(type));
        auto* puzzle = Engine::GameObject::Create("P")->AddComponent<Closable>();
        puzzle->Set(type);
        back->Push(puzzle);
        Settle();
        EXPECT_TRUE(Shown());
        EXPECT_EQ(button->sprite(), sprite);
        // Popping and settling hides the button again, so the next round cannot pass on the
        // picture left by the previous one.
        back->Pop(puzzle);
        Settle();
    }
    auto* puzzle = Engine::GameObject::Create("P")->AddComponent<Closable>();
    puzzle->Set(E::BackButton);
    back->Push(puzzle);
    Settle();
    puzzle->Set(E::CloseButton);
    // Four frames at 60 a second are about 0.07 s, less than the 0.1 s fade-out. The old sprite
    // must still be in place, because the picture changes only once it has faded away.
    world().RunFrames(4);
    EXPECT_LT(Alpha(), 1.0f) << "the old picture fades out";
    EXPECT_EQ(button->sprite(), defaultSprite);
    // With the four frames before it this makes about 0.37 s, enough for the rest of the fade-out
    // and the whole fade-in.
    Settle(0.3f);
    EXPECT_EQ(button->sprite(), crossSprite);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// No push or pop happens here, so the handler has to notice the changed flag by itself. The two
// separate ticks pin the order: the change is seen in the first and the lock set in the second.
TEST_F(BackUIHandlerTest, CanBackTurningFalseLocksAFrameLaterAndFadesOut) {
    Target t;
    back->Push(&t);
    Settle();
    ASSERT_FALSE(handler->IsLock);
    t.canBack = false;
    world().Tick();  // the watch sees the change
    EXPECT_FALSE(handler->IsLock);
    world().Tick();  // one frame later
    EXPECT_TRUE(handler->IsLock);
    Settle();
    EXPECT_FALSE(handler->m_animation.isShow());
}

// Taps obey the lock, while gamepad cancels ignore it and are limited by time instead. The running
// count in backs goes 0, 1, 2, 3 through the steps.
TEST_F(BackUIHandlerTest, LockedTapsDoNothingAndGamepadCancelsCountOncePerSecond) {
    Target t;
    back->Push(&t);
    Settle();
    int clicked = 0;
    handler->OnClicked = [&clicked] { ++clicked; };
    // Set by hand while the button is shown, so the lock alone must stop the taps, not a hidden
    // button.
    handler->IsLock = true;
    handler->PointerDown();
    handler->PointerUp();
    handler->PointerClick();
    world().Tick();
    EXPECT_EQ(t.backs, 0);
    EXPECT_EQ(clicked, 0);
    handler->IsLock = false;
    handler->PointerClick();
    world().Tick();
    EXPECT_EQ(t.backs, 1);
    EXPECT_EQ(clicked, 1);

    Engine::Gamepad::Connect("Pad");
    handler->IsLock = true;                      // the gamepad release does not look at the lock
    for (int i = 0; i < 10; ++i) PressCancel();  // 20 frames: a third of a second
    EXPECT_EQ(t.backs, 2);
    // The wait carries the test past the one-second limit that began with the counted press, so
    // the next press gets through.
    world().RunFor(1.0f);
    PressCancel();
    EXPECT_EQ(t.backs, 3);
}

// The target allows back but does not want the button, so the handler is locked. The event brings
// the picture up without touching the lock, which shows that visibility and lock are separate
// states.
TEST_F(BackUIHandlerTest, AShowRequestWithoutAWantingTargetShowsItStillLocked) {
    Target t;
    t.showBtn = false;
    back->Push(&t);
    Settle();
    EXPECT_TRUE(handler->IsLock);
    Utilities::DomainEvents::Raise(UI::RequestShowBackUIEvent{});
    Settle();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(handler->IsLock);
}

TEST_F(BackUIHandlerTest, AStyleWithoutAPictureIsLoggedAndTheButtonStillShowsAndHides) {
    // Replacing the list after Init leaves Cross without an entry. CloseButton asks for that
    // style, so the lookup fails when the puzzle is pushed; the failure must cost a log line, not
    // the button.
    handler->m_animation.spriteInfos = {{BackButtonStyle::Default, "", defaultSprite}};
    auto* puzzle = Engine::GameObject::Create("P")->AddComponent<Closable>();
    puzzle->Set(Puzzles::PuzzleEnterType::CloseButton);
    back->Push(puzzle);
    Settle();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no picture for the back button style Cross"));
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(handler->IsLock);
    back->Pop(puzzle);
    Settle();
    EXPECT_FALSE(handler->m_animation.isShow());
    EXPECT_TRUE(handler->IsLock);
}

}  // namespace
