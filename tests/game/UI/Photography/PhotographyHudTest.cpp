// The camera-mode HUD: the splash by chapter, the shared step token, the screen rectangles, the
// shutter's press and release rules, and the preview's end by tap or back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TranslucentImage.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/UI/Ingame/CameraIcon.h"
#include "game/Utilities/RxGameEventListener.h"
#include "game/Utilities/TextureConverter.h"
#include "tests/TempFolder.h"
#include "tests/game/UI/Ingame/HudFixture.h"
#include "tests/game/UI/Photography/SnapHudRig.h"

namespace {

using namespace Tarn;
using Common::Chapter;
using Common::DeviceCacher;
using PhotographySystem::PhotographySnapController;

// Fixture for the whole camera-mode HUD. It builds the rig on top of the in-game HUD fixture, sets
// the chapter through DeviceCacher, and counts two shared events: the photo request and the end of
// the preview.
class PhotographyHudTest : public HudTest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // Set before DeviceCacher is initialised, so that whatever is written under the persistent
        // path from then on lands in this test's temporary folder.
        Engine::FileSystem::SetPersistentDataPath(m_saves.Path());
        DeviceCacher::Reset();
        DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Release, true);
        SetChapter(Chapter::Ch1);
        rig = SnapHudTest::BuildHud();
        // The listeners attach to the rig's events and are tied to its HUD, so the rig must be
        // built first.
        snaps = Listen(rig.snapPhoto);
        previewEnds = Listen(rig.previewEnd);
    }
    void TearDown() override {
        // DeviceCacher is reached through static calls and outlives the fixture, so it is reset
        // here to keep this test's chapter out of the next one.
        DeviceCacher::Reset();
        HudFixture::TearDown();
    }
    static void SetChapter(Chapter chapter) {
        DeviceCacher::SetFlowData(Branchs::Branch::Production, std::make_shared<Common::FlowData>(chapter),
                                  true);
    }
    // Counts the raises of a shared event.
    std::shared_ptr<int> Listen(const std::shared_ptr<Engine::GameEvent>& event) {
        // The count lives on the heap and is shared by the lambda and the caller, so either may
        // outlast the other.
        auto count = std::make_shared<int>(0);
        auto listener = std::make_shared<RxGameEventListener>();
        listener->rxSubject.Subscribe([count](Engine::Rx::Unit) { ++*count; }).AddTo(rig.hud);
        event->RegisterListener(listener.get());
        // The event is given only a raw pointer to the listener, so the fixture holds the owning
        // one; without it the listener would be destroyed when this function returns.
        m_listeners.push_back(listener);
        return count;
    }
    int Sounds(const std::string& key) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), key));
    }
    void PointerDown() { Pointer(true); }
    void PointerUp() { Pointer(false); }
    // Calls the handlers directly, without a raycast: each component on the button image's object
    // that implements the matching interface gets the call. The shutter's pointer handling must
    // therefore sit on that object, not on the shutter's root.
    void Pointer(bool down) {
        Engine::PointerEventData data;
        for (auto* handler :
             rig.shutter->m_buttonImage->gameObject()->GetComponents<Engine::MonoBehaviour>()) {
            if (down)
                if (auto* h = dynamic_cast<Engine::IPointerDownHandler*>(handler)) h->OnPointerDown(data);
            if (!down)
                if (auto* h = dynamic_cast<Engine::IPointerUpHandler*>(handler)) h->OnPointerUp(data);
        }
    }

    // A snap controller over a camera with its blurred copy, the overlay at `overlayAlpha`, on a
    // screen of the given size; started and two frames on.
    struct SnapRig {
        // The order of the members matters, since one test unpacks them by position as camera,
        // source and snap.
        Engine::Camera* camera;
        Engine::TranslucentImageSource* source;
        PhotographySnapController* snap;
    };
    SnapRig MakeSnap(int width, int height, float overlayAlpha) {
        // The screen size comes first because the overlay and the pictures cut later are measured
        // against it.
        Engine::Screen::SetResolution(width, height);
        auto* go = Engine::GameObject::Create("SnapCamera");
        // Braced initialisers run from left to right, so the camera is on the object before the
        // blurred-copy source is added to it.
        SnapRig made{go->AddComponent<Engine::Camera>(), go->AddComponent<Engine::TranslucentImageSource>(),
                     nullptr};
        auto* controller = go->AddComponent<Controllers::CameraController>();
        auto* blur = UiTest::MakeRect("Blur", rig.canvas->transform(),
                                      {0, 0, static_cast<float>(width), static_cast<float>(height)})
                         ->AddComponent<Engine::TranslucentImage>();
        // The snap controller takes its blend factor from this alpha, which is why it is a
        // parameter of the rig.
        blur->SetColor({1, 1, 1, overlayAlpha});
        auto* snapGo = Engine::GameObject::Create("Snap");
        // Inactive until its three references are set, so that it does not wake without them.
        snapGo->SetActive(false);
        made.snap = snapGo->AddComponent<PhotographySnapController>();
        made.snap->uiController = rig.hud;
        made.snap->photographyCameraController = controller;
        made.snap->blurImage = blur;
        snapGo->SetActive(true);
        Tick(2);
        EXPECT_EQ(blur->source(), made.source) << "the overlay shows the camera's blurred copy";
        return made;
    }

    TarnTest::TempFolder m_saves;
    SnapHudTest::SnapHud rig;
    std::shared_ptr<int> snaps, previewEnds;
    std::vector<std::shared_ptr<RxGameEventListener>> m_listeners;
};

// Chapters 1 and 9 share the common splash and chapter 10 has its own, with an extra preview
// effect. The values outside the ten play nothing, and their step must still complete or its
// caller would wait for ever.
TEST_F(PhotographyHudTest, TheSplashFollowsTheChapterAndAChapterOutsideTheTenPlaysNone) {
    struct Case {
        Chapter chapter;
        const char* show;  // null: nothing plays and the step ends at once
        const char* hide;
        bool fx;
    };
    for (const Case& c : std::vector<Case>{{Chapter::Ch1, "Splash_Show", "Splash_Hide", false},
                                           {Chapter::Ch9, "Splash_Show", "Splash_Hide", false},
                                           {Chapter::Ch10, "Splash10_Show", "Splash10_Hide", true},
                                           {Chapter::Unknown, nullptr, nullptr, false},
                                           {Chapter::Max, nullptr, nullptr, false}}) {
        SCOPED_TRACE(Engine::EnumToString(c.chapter));
        SetChapter(c.chapter);
        // Every case starts from Idle, so the cases without a splash can be checked by Idle still
        // playing, and no state is left over from the case before.
        rig.animator->Play("Idle");
        Tick();
        Engine::Task<void> show = rig.hud->ShowSplashAnim();
        if (!c.show) {
            EXPECT_TRUE(show.IsCompleted());
            EXPECT_TRUE(rig.Playing("Idle"));
        } else {
            Tick();
            EXPECT_TRUE(rig.Playing(c.show));
            EXPECT_FALSE(show.IsCompleted());
            // The splash states last 0.5 s, so 0.75 s outlasts one with some room. The check just
            // before shows that the task really waits and does not finish at once.
            Engine::World::Get().RunFor(0.75f);
            EXPECT_TRUE(show.IsCompleted() && !show.IsFaulted());
            Engine::Task<void> hide = rig.hud->HideSplashAnim();
            Tick();
            EXPECT_TRUE(rig.Playing(c.hide));
            Engine::World::Get().RunFor(0.75f);
            EXPECT_TRUE(hide.IsCompleted() && !hide.IsFaulted());
        }
        rig.preview->Display(true);
        EXPECT_EQ(rig.fxCh10->activeSelf(), c.fx);
        rig.preview->Display(false);
        EXPECT_FALSE(rig.fxCh10->activeSelf());
    }
}

// The HUD's steps share one cancellation token, and starting a step cancels the wait of the one
// before. Only two ticks pass, far less than the splash's 0.5 s, so its task cannot have ended by
// itself.
TEST_F(PhotographyHudTest, StartingAStepEndsTheWaitOfTheStaleOneButNotItsAnimation) {
    Engine::Task<void> splash = rig.hud->ShowSplashAnim();
    Tick();
    Engine::Task<void> blur = rig.hud->ShowBlur();
    Tick();
    EXPECT_TRUE(splash.IsCanceled()) << "the splash's waiter sees a cancellation";
    EXPECT_TRUE(blur.IsCompleted() && !blur.IsFaulted());
    EXPECT_TRUE(rig.Playing("Splash_Show")) << "the animation goes on";
}

TEST_F(PhotographyHudTest, ScreenRectanglesComeFromTheCornersOfTheAreas) {
    Tick();
    Engine::Rect detect = rig.hud->GetDetectAreaScreenRect();
    EXPECT_EQ(detect, Engine::Rect(200, 100, 320, 180));
    EXPECT_EQ(rig.hud->GetViewAreaScreenRect(1), Engine::Rect(100, 50, 640, 360));
    // The scale applies to the position as well as the size: (100, 50, 640, 360) becomes (50, 25,
    // 320, 180).
    EXPECT_EQ(rig.hud->GetViewAreaScreenRect(0.5f), Engine::Rect(50, 25, 320, 180));
}

// The shutter asks the camera icon's lock on both press and release. A release refused by the lock
// leaves the press open, so a later release can still take the photo.
TEST_F(PhotographyHudTest, AReleaseWhileTheCameraIconIsLockedTakesNoPhotoAndKeepsTheButtonPressed) {
    ShowIcon();
    Engine::Image* button = rig.shutter->m_buttonImage.get();
    PointerDown();
    EXPECT_TRUE(rig.shutter->isPressing());
    EXPECT_EQ(button->sprite(), rig.pressedSprite);
    EXPECT_EQ(Sounds("SFX/UI/ShutterDown"), 1);

    // Starts a fade and does not wait for it, since the icon is locked while it fades.
    camera->iconView()->Semitransparent().Forget();
    ASSERT_TRUE(camera->iconView()->isLock());
    PointerUp();
    EXPECT_EQ(*snaps, 0);
    EXPECT_TRUE(rig.shutter->isPressing());
    EXPECT_EQ(button->sprite(), rig.pressedSprite);
    // The gamepad's way in. It shares one pressing state with the pointer, so this second press
    // makes no sound.
    rig.shutter->rightButtonPressed.OnNext({});
    EXPECT_EQ(Sounds("SFX/UI/ShutterDown"), 1) << "a press while pressing is ignored";

    camera->iconView()->Show({}).Forget();
    // Lets the fade run out so that the lock opens; the assertion below makes sure of it before
    // the release is tried.
    Tick(80);
    ASSERT_FALSE(camera->iconView()->isLock());
    // The press came from the pointer and the release comes from the gamepad, yet together they
    // make exactly one photo.
    rig.shutter->rightButtonReleased.OnNext({});
    EXPECT_EQ(*snaps, 1);
    EXPECT_FALSE(rig.shutter->isPressing());
    EXPECT_EQ(button->sprite(), rig.releasedSprite);
    EXPECT_EQ(Sounds("SFX/UI/ShutterUp"), 1);

    PhotographySnapController::SetSnapping(true);
    // The shutter was released above, so `isPressing` staying false here can only come from the
    // snapshot guard.
    PointerDown();
    EXPECT_FALSE(rig.shutter->isPressing()) << "no press during a snapshot";
    PhotographySnapController::SetSnapping(false);
}

TEST_F(PhotographyHudTest, TheShutterEventsHideAndShowItAndTheGamepadFlagFollows) {
    Tick();
    EXPECT_TRUE(rig.shutter->isShutterEnabled());
    EXPECT_TRUE(Flag(UI::GamepadFlagNames::Gamepad_PhotoShutterEnabled));
    rig.shutterHide->Raise();
    // The gamepad flag is checked one frame after the event, here and again after the show event.
    Tick();
    EXPECT_FALSE(rig.shutter->isShutterEnabled());
    EXPECT_FALSE(Flag(UI::GamepadFlagNames::Gamepad_PhotoShutterEnabled));
    rig.shutter->rightButtonPressed.OnNext({});
    EXPECT_FALSE(rig.shutter->isPressing()) << "a hidden shutter takes no press";
    rig.shutterShow->Raise();
    Tick();
    EXPECT_TRUE(Flag(UI::GamepadFlagNames::Gamepad_PhotoShutterEnabled));
}

// A tap and the back button lead to the same signal, seen in two places: the HUD's own observable
// and the shared event. Neither closes the preview by itself; that takes the explicit hide at the
// end.
TEST_F(PhotographyHudTest, BackEndsThePreviewLikeATapAndEverySignalPlaysTheCloseSound) {
    auto ends = std::make_shared<int>(0);
    rig.hud->onPreviewEnd().Subscribe([ends](Engine::Rx::Unit) { ++*ends; }).AddTo(rig.hud);
    // 90 by 70 differs from the default background's 40 by 30, so the new size can only come from
    // this sprite.
    rig.hud->SetPreviewBackground(SnapHudTest::PlainSprite(90, 70));
    EXPECT_EQ(rig.background->rectTransform()->sizeDelta(), Engine::Vector2(90, 70)) << "native size";
    rig.hud->SetPreviewBackgroundAsDefault();
    EXPECT_EQ(rig.background->sprite(), rig.defaultBackground);
    rig.hud->ShowPreviewPhoto();
    // Gives the preview time to put itself on top of the back stack, which the next lines rely on.
    Tick(2);
    auto* back = Inputs::BackManager::I();
    ASSERT_EQ(back->Peek(), rig.preview);
    EXPECT_TRUE(rig.hidePanel->gameObject()->activeSelf());

    rig.hidePanel->Press();
    // Taps are not merged: two give two ends and two sounds. Whoever listens for the end must cope
    // with more than one.
    rig.hidePanel->Press();
    EXPECT_EQ(*ends, 2);
    EXPECT_EQ(*previewEnds, 2);
    EXPECT_EQ(Sounds("SFX/UI/PreviewClose"), 2) << "the second tap still sounds";

    back->TryBack().Forget();
    Tick(3);
    EXPECT_EQ(*ends, 3);
    EXPECT_EQ(*previewEnds, 3);
    EXPECT_EQ(Sounds("SFX/UI/PreviewClose"), 3);
    EXPECT_EQ(back->Peek(), rig.preview) << "the back stack pops nothing itself";

    // The hide is what takes the preview off the back stack and switches off its panel, once the
    // 0.5 s closing animation has run.
    Engine::Task<void> hide = rig.hud->HidePreview_Normal();
    Tick();
    EXPECT_TRUE(rig.Playing("Preview_Hide"));
    Engine::World::Get().RunFor(0.75f);
    EXPECT_TRUE(hide.IsCompleted() && !hide.IsFaulted());
    Tick(2);
    EXPECT_NE(back->Peek(), rig.preview);
    EXPECT_FALSE(rig.hidePanel->gameObject()->activeSelf());
}

// The snap controller's picture: the view area cut from the camera's render and from the blurred
// copy, both at the one size its truncated rectangle gives, blended by the overlay's alpha.
TEST_F(PhotographyHudTest, ThePictureIsTheViewAreaAtOneTruncatedSizeBlendedByTheOverlaysAlpha) {
    PhotographySnapController* snap = MakeSnap(1280, 720, 0.5f).snap;

    auto* view = static_cast<Engine::RectTransform*>(rig.hud->m_cameraViewRect.get());
    view->SetAnchoredPosition({100.5f, 50.25f});
    // The size itself is truncated: 640.7 by 360.9 gives 640 by 360. Truncating the edges instead,
    // 100.5 and 741.2, would give a width of 641. Both pictures need the same size to be blended
    // pixel by pixel.
    view->SetSizeDelta({640.7f, 360.9f});
    Engine::LogCapture log;
    // Taken before the call and compared after it, so each temporary render texture borrowed for
    // the picture must have been given back.
    const int borrowed = Engine::RenderTexture::temporaryInUseCount();
    std::shared_ptr<Engine::Texture2D> picture = snap->GetChopTex();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 640);
    EXPECT_EQ(picture->height(), 360);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "start blend by alpha 0.5"));
    EXPECT_EQ(Engine::RenderTexture::temporaryInUseCount(), borrowed);
}

// A clear overlay mixes in nothing: the picture is the camera's cut of the view area byte for byte,
// and no blurred copy is made for it.
TEST_F(PhotographyHudTest, AClearOverlaysPictureIsTheCamerasCutAndMakesNoBlurredCopy) {
    const auto [camera, source, snap] = MakeSnap(640, 360, 0);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // The view is rendered twice, once for the picture and once for the reference cut; a solid
    // clear colour gives both the same background.
    camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    auto* view = static_cast<Engine::RectTransform*>(rig.hud->m_cameraViewRect.get());
    view->SetAnchoredPosition({20.5f, 10.25f});
    view->SetSizeDelta({300.7f, 200.9f});

    Engine::LogCapture log;
    // Read after the rig's first frames, so that only copies made by GetChopTex itself would show
    // up in the comparison.
    const int copies = source->copiesMade();
    std::shared_ptr<Engine::Texture2D> picture = snap->GetChopTex();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "start blend by alpha 0"));
    EXPECT_EQ(source->copiesMade(), copies);
    // The reference is cut straight from the camera with the same rectangle and scale, fractions
    // included, so it goes through the same rounding as the picture.
    std::shared_ptr<Engine::Texture2D> cut = Tarn::TextureConverter::CreateChoppedTex(
        camera, rig.hud->GetViewAreaScreenRect(1), PhotographySnapController::kSuperScale, nullptr);
    EXPECT_EQ(picture->width(), cut->width());
    EXPECT_EQ(picture->height(), cut->height());
    EXPECT_EQ(picture->pixelBuffer().bytes(), cut->pixelBuffer().bytes());
}

}  // namespace
