/*
 * Forwards each HUD request to a counter, an animation or the preview, and treats an unset
 * reference as nothing to do. A waited snap step first calls HandleSnapCanceltoken, then takes a
 * token from the fresh source and waits with it, which is how a newer step displaces an older one.
 * For a preview, the photo and background are set first, ShowPreviewPhoto displays it, and
 * HidePreview plays the closing animations before the back stack lets go of it. Photo counts are
 * read from DeviceCacher at each update, so this class keeps no copy of them.
 */
#include "game/UI/Photography/PhotographyUIController.h"

#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/UI/Photography/PhotoCountUIHandler.h"
#include "game/UI/Photography/PhotoPreviewController.h"
#include "game/UI/Photography/PhotographySnapButton.h"

namespace Tarn::UI::Photography {

using Common::DeviceCacher;

// The steps use m_snapCancel without checking it, so a source has to exist from construction on,
// even before Awake.
PhotographyUIController::PhotographyUIController()
    : m_snapCancel(std::make_unique<Engine::CancellationTokenSource>()) {}

PhotographyUIController::~PhotographyUIController() = default;

Engine::IEventCamera* PhotographyUIController::canvasCamera() const {
    Engine::Canvas* canvas = m_canvas.get();
    return canvas ? canvas->worldCamera() : nullptr;
}

// The preview is looked up once, at the call. A subscription made while the reference is unset
// stays silent even if a preview is assigned later, so subscribe after the scene references are in
// place.
Engine::Rx::Observable<Engine::Rx::Unit> PhotographyUIController::onPreviewEnd() const {
    PhotoPreviewController* preview = m_previewController.get();
    return preview ? preview->onPreviewEnd() : Engine::Rx::Observable<Engine::Rx::Unit>::Never();
}

Common::Chapter PhotographyUIController::currentChapter() {
    return DeviceCacher::IngameChapter();
}

// Hands the counter its new numbers in any case. With updateUIText false the text is not refreshed
// here, which the count animations below rely on when they update the numbers just before playing.
void PhotographyUIController::UpdateLandscapeCount(bool updateUIText) {
    PhotoCountUIHandler* counter = landsacpeCountUI.get();
    if (!counter) return;
    counter->UpdateCountAndCapacity(DeviceCacher::GetLandscapeCount(), DeviceCacher::GetLandscapeCapacity());
    if (updateUIText) counter->UpdateText();
}

void PhotographyUIController::UpdateEasterEggCount(bool updateUIText) {
    PhotoCountUIHandler* counter = easterEggCountUI.get();
    if (!counter) return;
    counter->UpdateCountAndCapacity(DeviceCacher::GetEasterEggCount(), DeviceCacher::GetEasterEggCapacity());
    if (updateUIText) counter->UpdateText();
}

void PhotographyUIController::InitCountUI() {
    UpdateLandscapeCount(true);
    UpdateEasterEggCount(true);
}

// Ch1 to Ch9 share one splash and Ch10 has its own: Ch9 plays ShowSplash, Ch10 plays
// ShowCh10Splash. Any other chapter plays nothing, yet the call has still cancelled the step
// before it. The range test depends on the order of the enum's values.
Engine::Task<void> PhotographyUIController::ShowSplashAnim() {
    HandleSnapCanceltoken();
    // Taken after the renewal, because a token read earlier would belong to the source that was
    // just cancelled. The local copy also matters: a later step replaces m_snapCancel while this
    // one is suspended.
    Engine::CancellationToken token = m_snapCancel->Token();
    Common::Chapter chapter = currentChapter();
    if (chapter >= Common::Chapter::Ch1 && chapter <= Common::Chapter::Ch9)
        co_await ShowSplash().WaitAsync(token);
    else if (chapter == Common::Chapter::Ch10)
        co_await ShowCh10Splash().WaitAsync(token);
}

// The chapter is read again here rather than remembered from ShowSplashAnim, so the two calls pair
// up only while the chapter stays the same.
Engine::Task<void> PhotographyUIController::HideSplashAnim() {
    HandleSnapCanceltoken();
    Engine::CancellationToken token = m_snapCancel->Token();
    Common::Chapter chapter = currentChapter();
    if (chapter >= Common::Chapter::Ch1 && chapter <= Common::Chapter::Ch9)
        co_await HideSplash().WaitAsync(token);
    else if (chapter == Common::Chapter::Ch10)
        co_await HideCh10Splash().WaitAsync(token);
}

// Returns the animation's own task and leaves the shared token alone. A caller that uses this
// directly, and not through ShowSplashAnim, neither cancels another step nor is cancelled by one.
// The three methods below work the same way.
Engine::Task<void> PhotographyUIController::ShowSplash() {
    return showSplashAnim.PlayAwait();
}

Engine::Task<void> PhotographyUIController::HideSplash() {
    return hideSplashAnim.PlayAwait();
}

Engine::Task<void> PhotographyUIController::ShowCh10Splash() {
    return showCh10SplashAnim.PlayAwait();
}

Engine::Task<void> PhotographyUIController::HideCh10Splash() {
    return hideCh10SplashAnim.PlayAwait();
}

// Passes 0 where the closing paths pass blurOutTime, so the blur comes in without a fade.
Engine::Task<void> PhotographyUIController::ShowBlur() {
    HandleSnapCanceltoken();
    Engine::CancellationToken token = m_snapCancel->Token();
    if (PhotoPreviewController* preview = m_previewController.get())
        co_await preview->HandleBlur(true, 0).WaitAsync(token);
}

void PhotographyUIController::SetPreviewPhoto(std::shared_ptr<Engine::Texture2D> previewPhoto) {
    if (PhotoPreviewController* preview = m_previewController.get())
        preview->SetPreviewPhoto(std::move(previewPhoto));
}

void PhotographyUIController::SetPreviewBackground(std::shared_ptr<Engine::Sprite> background) {
    if (PhotoPreviewController* preview = m_previewController.get())
        preview->SetBackground(std::move(background));
}

void PhotographyUIController::SetPreviewBackgroundAsDefault() {
    if (PhotoPreviewController* preview = m_previewController.get()) preview->SetDefaultBackground();
}

// Without a preview nothing is pushed, so the back stack gets no entry that HidePreview could not
// take off again.
void PhotographyUIController::ShowPreviewPhoto() {
    PhotoPreviewController* preview = m_previewController.get();
    if (!preview) return;
    preview->Display(true);
    if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Push(preview);
}

Engine::Task<void> PhotographyUIController::HidePreview_Normal() {
    return HidePreview(false);
}

Engine::Task<void> PhotographyUIController::HidePreview_Full() {
    return HidePreview(true);
}

// Both ways of closing share this frame: renew the token, wait for the chosen animation, then
// leave the back stack.
Engine::Task<void> PhotographyUIController::HidePreview(bool full) {
    HandleSnapCanceltoken();
    Engine::CancellationToken token = m_snapCancel->Token();
    if (full)
        co_await HidePreview_Full_Internal(token).WaitAsync(token);
    else
        co_await HidePreview_Normal_Internal(token).WaitAsync(token);
    // The reference is read again because the preview may have been destroyed during the wait.
    // Popping last keeps the preview on the back stack while it is still closing.
    if (PhotoPreviewController* preview = m_previewController.get())
        if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Pop(preview);
}

// The token is left unnamed because nothing here observes it. Cancelling ends the wait in
// HidePreview, while this coroutine runs on and still switches the display off at its end.
Engine::Task<void> PhotographyUIController::HidePreview_Normal_Internal(Engine::CancellationToken) {
    PhotoPreviewController* preview = m_previewController.get();
    if (!preview) co_return;
    std::vector<Engine::Task<void>> closing;
    closing.push_back(preview->HandleBlur(false, blurOutTime));
    closing.push_back(preview->PlayHidePreview());
    // Waits for both, so the display goes off after the slower one. With a blurOutTime of 0.2 and
    // a hide animation of 0.5 seconds, that is after about 0.5 seconds.
    co_await Engine::WhenAll(std::move(closing));
    // The raw pointer from before the wait may be dangling by now, so the reference is asked
    // again.
    if (PhotoPreviewController* alive = m_previewController.get()) alive->Display(false);
}

// The same sequence as the normal close, with the full-album animation in place of the usual one.
// Keep the two in step when changing the order.
Engine::Task<void> PhotographyUIController::HidePreview_Full_Internal(Engine::CancellationToken) {
    PhotoPreviewController* preview = m_previewController.get();
    if (!preview) co_return;
    std::vector<Engine::Task<void>> closing;
    closing.push_back(preview->HandleBlur(false, blurOutTime));
    closing.push_back(preview->PlayHidePreview_Full());
    co_await Engine::WhenAll(std::move(closing));
    if (PhotoPreviewController* alive = m_previewController.get()) alive->Display(false);
}

// Cancel has to come before the replacement, since assigning the new source drops the only handle
// on the old one. Once OnDestroy has removed the source, no new one is made.
void PhotographyUIController::HandleSnapCanceltoken() {
    if (!m_snapCancel) return;
    m_snapCancel->Cancel();
    m_snapCancel = std::make_unique<Engine::CancellationTokenSource>();
}

// Two opposite corners are enough for an element that is not rotated on screen. Corners that
// project to (100, 50) and (500, 350) give x 100, y 50, width 400 and height 300. A null element
// gives a default Rect, so callers must be ready for one.
Engine::Rect PhotographyUIController::GetScreenCoordinates(const Engine::RectTransform* uiElement) const {
    if (!uiElement) return {};
    // The canvas follows the screen when it is drawn; a shot may come before the next draw.
    if (Engine::Canvas* canvas = m_canvas.get())
        if (Engine::Canvas* root = canvas->rootCanvas()) root->SyncRootGeometry();
    std::array<Engine::Vector3, 4> corners = uiElement->GetWorldCorners();
    Engine::IEventCamera* camera = canvasCamera();
    Engine::Vector2 bottomLeft = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Engine::Vector2 topRight = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

Engine::Rect PhotographyUIController::GetDetectAreaScreenRect() const {
    return GetScreenCoordinates(m_detectAreaRectTransform.get());
}

// Position and size are both scaled, so the rectangle fits an image rendered at superscale times
// the screen resolution. A screen rectangle of (100, 50, 400, 300) at a superscale of 2 becomes
// (200, 100, 800, 600).
Engine::Rect PhotographyUIController::GetViewAreaScreenRect(float superscale) const {
    Engine::Rect r = GetScreenCoordinates(m_cameraViewRect.get());
    return {r.x * superscale, r.y * superscale, r.width * superscale, r.height * superscale};
}

// The counter must have its new numbers before the animation starts. The shared token is not
// renewed here, so a count animation can run alongside a splash or preview step without ending its
// wait.
Engine::Task<void> PhotographyUIController::PlayCountAnim_Landscape() {
    UpdateLandscapeCount(false);
    if (PhotoCountUIHandler* counter = landsacpeCountUI.get()) co_await counter->PlayAdd();
}

Engine::Task<void> PhotographyUIController::PlayFullAnim_Landscape() {
    UpdateLandscapeCount(false);
    if (PhotoCountUIHandler* counter = landsacpeCountUI.get()) co_await counter->PlayFull();
}

Engine::Task<void> PhotographyUIController::PlayCountAnim_EasterEgg() {
    UpdateEasterEggCount(false);
    if (PhotoCountUIHandler* counter = easterEggCountUI.get()) co_await counter->PlayAdd();
}

void PhotographyUIController::Awake() {
    onPreviewEnd()
        .Subscribe([this](Engine::Rx::Unit) {
            // With no sound name set, the preview closes silently.
            if (sndClosePreview.empty()) return;
            if (Vix::VixAudioManager* audio = Vix::VixAudioManager::I())
                audio->Sound().PlayOneShot(sndClosePreview);
        })
        .AddTo(this);
    UpdateLandscapeCount(true);
    UpdateEasterEggCount(true);
}

// Cancelling before the reset ends any step still waiting, so it does not stay suspended on behalf
// of a destroyed HUD.
void PhotographyUIController::OnDestroy() {
    if (m_snapCancel) m_snapCancel->Cancel();
    m_snapCancel.reset();
}

// The strings are the names under which the engine sees these fields, so their odd spellings count
// and must match the data that uses them. The cancellation source is left out because it is
// run-time state.
void PhotographyUIController::Reflect(Engine::TypeBuilder<PhotographyUIController>& t) {
    t.Field("m_canvas", &PhotographyUIController::m_canvas);
    t.Field("m_cameraViewRect", &PhotographyUIController::m_cameraViewRect);
    t.Field("m_detectAreaRectTransform", &PhotographyUIController::m_detectAreaRectTransform);
    t.Field("m_previewController", &PhotographyUIController::m_previewController);
    t.Field("easterEggCountUI", &PhotographyUIController::easterEggCountUI);
    t.Field("landsacpeCountUI", &PhotographyUIController::landsacpeCountUI);
    t.Field("sndClosePreview", &PhotographyUIController::sndClosePreview);
    t.Field("showSplashAnim", &PhotographyUIController::showSplashAnim);
    t.Field("hideSplashAnim", &PhotographyUIController::hideSplashAnim);
    t.Field("showCh10SplashAnim", &PhotographyUIController::showCh10SplashAnim);
    t.Field("hideCh10SplashAnim", &PhotographyUIController::hideCh10SplashAnim);
    t.Field("blurOutTime", &PhotographyUIController::blurOutTime);
    t.Field("snapButtonUI", &PhotographyUIController::snapButtonUI);
}

namespace {
const Engine::RegisterComponent<PhotographyUIController> kPhotographyUIControllerComponent;
}  // namespace

}  // namespace Tarn::UI::Photography
