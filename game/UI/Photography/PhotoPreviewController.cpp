/*
 * Shows a photo with its backdrop and reports when the player wants it gone. Taps on the hide
 * panel and back requests merge into one stream, and Awake subscribes to it to raise the end
 * event. Ending is only announced here: the hide animations, the blur and Display(false) are
 * separate calls left to the caller.
 */
#include "game/UI/Photography/PhotoPreviewController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/events/GameEvent.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/rx/ObservableTriggers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI::Photography {

namespace {
// Null while there is no UI manager; HandleBlur then finishes without touching the blur.
PopupUIHandler* Popups() {
    UIManager* ui = UIManager::I();
    return ui ? ui->PopupUIController() : nullptr;
}
}  // namespace

Engine::Rx::Observable<Engine::Rx::Unit> PhotoPreviewController::onPreviewEnd() const {
    return m_onBackTrigger.AsObservable().Merge(Engine::Rx::OnClickAsObservable(m_hidePanel.get()));
}

void PhotoPreviewController::Display(bool enabled) {
    // Only the Image component of the background is switched, so its game object stays as it was,
    // while the photo and the panel are switched as whole objects.
    if (Engine::Image* background = m_photoBackground.get()) background->SetEnabled(enabled);
    if (Engine::RawImage* photo = m_photoPreviewImage.get()) photo->gameObject()->SetActive(enabled);
    if (Engine::Button* panel = m_hidePanel.get()) panel->gameObject()->SetActive(enabled);
    // The effect needs both the preview and chapter Ch10, so Display(true) in another chapter
    // turns it off. The chapter is read at this call and not watched afterwards.
    if (Engine::GameObject* fx = m_PreviewFXCh10.get())
        fx->SetActive(enabled && Common::DeviceCacher::IngameChapter() == Common::Chapter::Ch10);
}

void PhotoPreviewController::SetPreviewPhoto(std::shared_ptr<Engine::Texture2D> previewPhoto) {
    if (Engine::RawImage* photo = m_photoPreviewImage.get()) photo->SetTexture(std::move(previewPhoto));
}

void PhotoPreviewController::SetBackground(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* background = m_photoBackground.get();
    if (!background) return;
    background->SetSprite(std::move(sprite));
    // Follows the sprite change because the size is taken from the sprite now set; before it, the
    // old sprite's size would apply.
    background->SetNativeSize();
}

void PhotoPreviewController::SetDefaultBackground() {
    SetBackground(m_defaultBackgroundSprite);
}

Engine::Task<void> PhotoPreviewController::HandleBlur(bool enabled, float blurTime) {
    PopupUIHandler* popups = Popups();
    if (!popups) co_return;
    // Add and Remove get the same game object, so the blur taken away is the one asked for by this
    // preview.
    if (enabled)
        co_await popups->Add(gameObject(), blurTime);
    else
        co_await popups->Remove(gameObject(), blurTime);
}

Engine::Task<void> PhotoPreviewController::PlayHidePreview() {
    return m_previewHide.PlayAwait();
}

Engine::Task<void> PhotoPreviewController::PlayHidePreview_Full() {
    return m_previewHide_Full.PlayAwait();
}

Engine::Task<bool> PhotoPreviewController::ReqeustToBack() {
    // Goes through the same stream as a tap, so listeners need no separate path for back requests.
    m_onBackTrigger.OnNext({});
    return Engine::Task<bool>::FromResult(false);
}

void PhotoPreviewController::Awake() {
    Display(false);
    // Taken at startup, before a later SetBackground can replace the sprite; SetDefaultBackground
    // depends on this copy.
    if (Engine::Image* background = m_photoBackground.get()) m_defaultBackgroundSprite = background->sprite();
    // The handler captures this, so the subscription is tied to the component's lifetime.
    onPreviewEnd()
        .Subscribe([this](Engine::Rx::Unit) {
            if (m_cameraPreviewEndEvent) m_cameraPreviewEndEvent->Raise();
        })
        .AddTo(this);
}

void PhotoPreviewController::Reflect(Engine::TypeBuilder<PhotoPreviewController>& t) {
    t.Field("m_photoBackground", &PhotoPreviewController::m_photoBackground);
    t.Field("m_photoPreviewImage", &PhotoPreviewController::m_photoPreviewImage);
    t.Field("m_hidePanel", &PhotoPreviewController::m_hidePanel);
    t.Field("m_previewHide", &PhotoPreviewController::m_previewHide);
    t.Field("m_previewHide_Full", &PhotoPreviewController::m_previewHide_Full);
    t.Field("m_cameraPreviewEndEvent", &PhotoPreviewController::m_cameraPreviewEndEvent);
    t.Field("m_PreviewFXCh10", &PhotoPreviewController::m_PreviewFXCh10);
}

namespace {
const Engine::RegisterComponent<PhotoPreviewController> kPhotoPreviewControllerComponent;
}  // namespace

}  // namespace Tarn::UI::Photography
