#pragma once
// The camera-mode HUD: the two photo counters, the shutter button, the shutter splash and the
// preview of each shot. The snap controller drives it one step at a time; each step renews one
// shared cancellation token, so starting a step ends the wait of a stale one (the animation it
// waited for goes on). It also gives the screen rectangles of the framed view and of the
// detection area.
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Common/Chapters/Chapter.h"

namespace Engine {
class Canvas;
class IEventCamera;
class RectTransform;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Tarn::UI::Photography {

class PhotoCountUIHandler;
class PhotoPreviewController;
class PhotographySnapButton;

class PhotographyUIController : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::RectTransform> m_cameraViewRect;
    Engine::Ref<Engine::RectTransform> m_detectAreaRectTransform;
    Engine::Ref<PhotoPreviewController> m_previewController;
    Engine::Ref<PhotoCountUIHandler> easterEggCountUI;
    Engine::Ref<PhotoCountUIHandler> landsacpeCountUI;
    std::string sndClosePreview;
    Common::AnimationTrigger showSplashAnim;
    Common::AnimationTrigger hideSplashAnim;
    Common::AnimationTrigger showCh10SplashAnim;
    Common::AnimationTrigger hideCh10SplashAnim;
    float blurOutTime = 0.2f;
    Engine::Ref<PhotographySnapButton> snapButtonUI;

    PhotographyUIController();
    ~PhotographyUIController() override;

    // The canvas's world camera; null for an overlay canvas (its world points are screen points).
    Engine::IEventCamera* canvasCamera() const;
    // Never emits without a preview.
    Engine::Rx::Observable<Engine::Rx::Unit> onPreviewEnd() const;
    static Common::Chapter currentChapter();

    void UpdateLandscapeCount(bool updateUIText);
    void UpdateEasterEggCount(bool updateUIText);

    Engine::Task<void> ShowSplashAnim();
    Engine::Task<void> HideSplashAnim();
    Engine::Task<void> ShowSplash();
    Engine::Task<void> HideSplash();
    Engine::Task<void> ShowCh10Splash();
    Engine::Task<void> HideCh10Splash();
    Engine::Task<void> ShowBlur();

    void SetPreviewPhoto(std::shared_ptr<Engine::Texture2D> previewPhoto);
    void SetPreviewBackground(std::shared_ptr<Engine::Sprite> background);
    void SetPreviewBackgroundAsDefault();
    // Shows the preview and puts it on the back stack.
    void ShowPreviewPhoto();
    // Close the preview (saved photo / full album), then take it off the back stack.
    Engine::Task<void> HidePreview_Normal();
    Engine::Task<void> HidePreview_Full();

    void HandleSnapCanceltoken();

    Engine::Rect GetScreenCoordinates(const Engine::RectTransform* uiElement) const;
    Engine::Rect GetDetectAreaScreenRect() const;
    Engine::Rect GetViewAreaScreenRect(float superscale) const;

    Engine::Task<void> PlayCountAnim_Landscape();
    Engine::Task<void> PlayFullAnim_Landscape();
    Engine::Task<void> PlayCountAnim_EasterEgg();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<PhotographyUIController>& t);

private:
    void InitCountUI();
    Engine::Task<void> HidePreview_Normal_Internal(Engine::CancellationToken token);
    Engine::Task<void> HidePreview_Full_Internal(Engine::CancellationToken token);
    Engine::Task<void> HidePreview(bool full);

    std::unique_ptr<Engine::CancellationTokenSource> m_snapCancel;
};

}  // namespace Tarn::UI::Photography
