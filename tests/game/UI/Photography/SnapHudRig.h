/*
 * Builds a complete camera-mode HUD without any content files and hands back pointers to its
 * parts. BuildHud creates the objects under a switched-off root, connects them through component
 * fields, and switches the root on last. Tests then act through the HUD, the shutter or the shared
 * events, and read the outcome from sprites, tasks and the animator. Since the animation triggers
 * all point at one animator, a newly started state replaces the one before it.
 */
#pragma once
// The camera-mode HUD built in code on an overlay canvas: a view rectangle and a detect
// rectangle, the preview (background, photo, hide panel, chapter-10 effect), the two counters,
// the shutter with its three shared events, and one animator holding every splash, closing and
// counter state (each 0.5 s), so a test can see which ran.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/events/GameEvent.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/Photography/PhotoCountUIHandler.h"
#include "game/UI/Photography/PhotoPreviewController.h"
#include "game/UI/Photography/PhotographySnapButton.h"
#include "game/UI/Photography/PhotographyUIController.h"
#include "tests/AnimatorFixtures.h"
#include "tests/engine/ui/UiFixture.h"

namespace SnapHudTest {

using namespace Tarn::UI::Photography;

// A sprite that covers the whole of a new texture, with its pivot in the centre. The pixels are
// not filled in: tests use only its size and its identity.
inline std::shared_ptr<Engine::Sprite> PlainSprite(int w, int h) {
    auto texture = std::make_shared<Engine::Texture2D>(w, h);
    return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                  {0.5f, 0.5f});
}

// Handles to the parts of one HUD. The raw pointers own nothing and hold good only while the HUD's
// objects exist; copying the struct copies the handles, not the HUD.
struct SnapHud {
    Engine::Canvas* canvas = nullptr;
    PhotographyUIController* hud = nullptr;
    PhotoPreviewController* preview = nullptr;
    Engine::Image* background = nullptr;
    Engine::RawImage* photo = nullptr;
    Engine::Button* hidePanel = nullptr;
    Engine::GameObject* fxCh10 = nullptr;
    PhotoCountUIHandler* landscape = nullptr;
    PhotoCountUIHandler* easterEgg = nullptr;
    PhotographySnapButton* shutter = nullptr;
    Engine::Animator* animator = nullptr;
    std::shared_ptr<Engine::Sprite> defaultBackground = PlainSprite(40, 30);
    // The two shutter sprites have the same size but are separate objects, so a test can tell
    // pressed from released by comparing pointers.
    std::shared_ptr<Engine::Sprite> pressedSprite = PlainSprite(2, 2);
    std::shared_ptr<Engine::Sprite> releasedSprite = PlainSprite(2, 2);
    // Each rig makes its own events, so a raise in one test cannot reach the HUD of another. A
    // default-made rig has events too, but no HUD is connected to them.
    std::shared_ptr<Engine::GameEvent> shutterHide = std::make_shared<Engine::GameEvent>();
    std::shared_ptr<Engine::GameEvent> shutterShow = std::make_shared<Engine::GameEvent>();
    std::shared_ptr<Engine::GameEvent> snapPhoto = std::make_shared<Engine::GameEvent>();
    std::shared_ptr<Engine::GameEvent> previewEnd = std::make_shared<Engine::GameEvent>();

    // The animator's current state: which animation the HUD played last.
    bool Playing(const std::string& state) const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

// The state name must be one of those listed in BuildHud's animator, or Playing has nothing to
// match.
inline Tarn::Common::AnimationTrigger Trigger(Engine::Animator* animator, const char* state) {
    Tarn::Common::AnimationTrigger t;
    t.animator = animator;
    t.state = state;
    return t;
}

// Components are added to an inactive root and set up before it wakes, as content would do.
inline SnapHud BuildHud() {
    SnapHud rig;
    rig.canvas = UiTest::MakeCanvas("PhotographyHUD");
    Engine::GameObject* root = rig.canvas->gameObject();
    root->SetActive(false);
    Engine::Transform* parent = root->transform();
    // PhotographyHudTest expects the numbers of these two rectangles back as screen rectangles, so
    // a change here must be made there too.
    Engine::GameObject* view = UiTest::MakeRect("View", parent, {100, 50, 640, 360});
    Engine::GameObject* detect = UiTest::MakeRect("Detect", parent, {200, 100, 320, 180});

    auto* animated = Engine::GameObject::Create("Animations", parent);
    using TarnTest::State;
    // One layer holds all the states, so that two of them cannot settle side by side. Idle is the
    // default, the state shown when no step has played anything. Tests run 0.75 s to outlast a 0.5
    // s state; longer states would break them.
    rig.animator = TarnTest::AddAnimator(
        animated,
        TarnTest::Controller({TarnTest::Layer(
            "Base Layer",
            {State("Idle", 1, true), State("Splash_Show", 0.5f), State("Splash_Hide", 0.5f),
             State("Splash10_Show", 0.5f), State("Splash10_Hide", 0.5f), State("Preview_Hide", 0.5f),
             State("Preview_HideFull", 0.5f), State("Count_Add", 0.5f), State("Count_Full", 0.5f)},
            "Idle")}));

    Engine::GameObject* previewGo = UiTest::MakeRect("Preview", parent, {0, 0, 800, 600});
    rig.background = UiTest::MakeImage("Background", previewGo->transform(), {0, 0, 40, 30});
    rig.background->SetSprite(rig.defaultBackground);
    rig.photo =
        UiTest::MakeRect("Photo", previewGo->transform(), {0, 0, 64, 36})->AddComponent<Engine::RawImage>();
    // Spans the same 800 by 600 as the preview, so that a tap anywhere on it counts.
    rig.hidePanel = UiTest::MakeButton("HidePanel", previewGo->transform(), {0, 0, 800, 600}, nullptr);
    rig.fxCh10 = Engine::GameObject::Create("FX_Ch10", previewGo->transform());
    rig.preview = previewGo->AddComponent<PhotoPreviewController>();
    rig.preview->m_photoBackground = rig.background;
    rig.preview->m_photoPreviewImage = rig.photo;
    rig.preview->m_hidePanel = rig.hidePanel;
    // The normal close and the full-album close get different states, so a test can see which one
    // was chosen.
    rig.preview->m_previewHide = Trigger(rig.animator, "Preview_Hide");
    rig.preview->m_previewHide_Full = Trigger(rig.animator, "Preview_HideFull");
    rig.preview->m_cameraPreviewEndEvent = rig.previewEnd;
    rig.preview->m_PreviewFXCh10 = rig.fxCh10;

    // Both counters share the add and full states, so the animator tells that a count was animated
    // but not on which counter. No colour ranges are set here; PhotoCountUITest covers those.
    auto counter = [&](const char* name, DisplayType type) {
        Engine::GameObject* go = UiTest::MakeRect(name, parent, {0, 0, 50, 20});
        auto* c = go->AddComponent<PhotoCountUIHandler>();
        c->m_displayType = type;
        c->countText = go->AddComponent<Engine::Text>();
        c->addAnim = Trigger(rig.animator, "Count_Add");
        c->fullAnim = Trigger(rig.animator, "Count_Full");
        return c;
    };
    rig.landscape = counter("Landscape", DisplayType::Capacity);
    rig.easterEgg = counter("EasterEgg", DisplayType::Count);

    Engine::GameObject* shutterGo = UiTest::MakeRect("Shutter", parent, {700, 250, 80, 80});
    auto* shutterBackground =
        UiTest::MakeImage("ShutterBackground", shutterGo->transform(), {700, 250, 80, 80});
    // Lies 10 units inside the background on each side: 710 - 700 on the left, 780 - 770 on the
    // right.
    auto* shutterButton = UiTest::MakeImage("ShutterButton", shutterGo->transform(), {710, 260, 60, 60});
    shutterButton->SetSprite(rig.releasedSprite);
    rig.shutter = shutterGo->AddComponent<PhotographySnapButton>();
    // The shutter and the rig hold the same event objects, so raising `rig.shutterHide` reaches
    // the shutter, and a photo request from the shutter reaches the test's listeners.
    rig.shutter->m_shutterHideEvent = rig.shutterHide;
    rig.shutter->m_shutterShowEvent = rig.shutterShow;
    rig.shutter->m_snapPhotoEvent = rig.snapPhoto;
    rig.shutter->m_backgroundImage = shutterBackground;
    // The object of this image is also where the tests look for the pointer handlers.
    rig.shutter->m_buttonImage = shutterButton;
    rig.shutter->m_buttonDefaultSprite = rig.releasedSprite;
    rig.shutter->m_buttonPressedSprite = rig.pressedSprite;
    rig.shutter->m_shutterBtnDownSound = "SFX/UI/ShutterDown";
    rig.shutter->m_shutterBtnUpSound = "SFX/UI/ShutterUp";

    rig.hud = root->AddComponent<PhotographyUIController>();
    rig.hud->m_canvas = rig.canvas;
    // The cast relies on MakeRect giving its objects a RectTransform as their transform.
    rig.hud->m_cameraViewRect = static_cast<Engine::RectTransform*>(view->transform());
    rig.hud->m_detectAreaRectTransform = static_cast<Engine::RectTransform*>(detect->transform());
    rig.hud->m_previewController = rig.preview;
    rig.hud->easterEggCountUI = rig.easterEgg;
    rig.hud->landsacpeCountUI = rig.landscape;
    rig.hud->sndClosePreview = "SFX/UI/PreviewClose";
    // Two pairs of splash states, so a test can tell the common splash from that of chapter 10 by
    // name alone.
    rig.hud->showSplashAnim = Trigger(rig.animator, "Splash_Show");
    rig.hud->hideSplashAnim = Trigger(rig.animator, "Splash_Hide");
    rig.hud->showCh10SplashAnim = Trigger(rig.animator, "Splash10_Show");
    rig.hud->hideCh10SplashAnim = Trigger(rig.animator, "Splash10_Hide");
    rig.hud->snapButtonUI = rig.shutter;
    // Must stay after all the assignments above: the components wake here and find their
    // references already set.
    root->SetActive(true);
    return rig;
}

}  // namespace SnapHudTest
