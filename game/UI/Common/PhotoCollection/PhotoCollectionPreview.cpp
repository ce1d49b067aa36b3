/*
 * Shows and hides the preview panel and keeps its place on the back stack in step with the
 * animations. The caller sets the photo and background, then awaits ShowPreview; HidePreview
 * undoes it, called directly or through a back request. The authored background sprite is
 * remembered once, so SetDefaultBackground can restore it after others were shown.
 */
#include "game/UI/Common/PhotoCollection/PhotoCollectionPreview.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/Input/BackSystem/BackManager.h"

namespace {
const Engine::RegisterComponent<Tarn::UI::PhotoCollectionPreview> kPhotoCollectionPreviewComponent;

// Checks IsDestroyed before asking for the instance, and gives null once the manager is gone, so
// callers test the result.
Tarn::Inputs::BackManager* Back() {
    return Tarn::Inputs::BackManager::IsDestroyed() ? nullptr : Tarn::Inputs::BackManager::I();
}
}  // namespace

namespace Tarn::UI {

void PhotoCollectionPreview::Start() {
    TakeDefaultBackground();
}

void PhotoCollectionPreview::TakeDefaultBackground() {
    // The panel may be handed a background before its first frame: the authored sprite is
    // taken before anything replaces it.
    if (m_defaultTaken) return;
    m_defaultTaken = true;
    if (Engine::Image* bg = m_photoBackground.get()) m_defaultBackgroundSprite = bg->sprite();
}

void PhotoCollectionPreview::SetPreviewPhoto(std::shared_ptr<Engine::Texture> texture) {
    if (Engine::RawImage* raw = m_photoPreviewImage.get()) raw->SetTexture(std::move(texture));
}

void PhotoCollectionPreview::SetBackground(std::shared_ptr<Engine::Sprite> sprite) {
    TakeDefaultBackground();
    Engine::Image* bg = m_photoBackground.get();
    if (!bg) return;
    // Noted before the move below, which leaves `sprite` empty. A null sprite clears the image but
    // keeps its size.
    const bool sized = sprite != nullptr;
    bg->SetSprite(std::move(sprite));
    if (sized) bg->SetNativeSize();
}

void PhotoCollectionPreview::SetDefaultBackground() {
    TakeDefaultBackground();
    SetBackground(m_defaultBackgroundSprite);
}

// The panel joins the back stack before the animation starts, so a back request can already reach
// it while it is still appearing.
Engine::Task<void> PhotoCollectionPreview::ShowPreview() {
    Engine::Ref<PhotoCollectionPreview> self(this);
    m_isPreviewing = true;
    if (Inputs::BackManager* back = Back()) back->Push(this);
    Engine::Debug::Log("[PhotoCollection] preview shown", this);
    co_await m_previewShow.PlayAwait();
}

Engine::Task<void> PhotoCollectionPreview::HidePreview() {
    Engine::Ref<PhotoCollectionPreview> self(this);
    co_await m_previewHide.PlayAwait();
    // The panel may be destroyed during the animation, and its members must not be touched then.
    if (!self) co_return;
    if (Inputs::BackManager* back = Back()) back->Pop(this);
    m_isPreviewing = false;
    Engine::Debug::Log("[PhotoCollection] preview hidden", this);
}

// Answers only after the hide animation has ended; HidePreview itself takes the panel off the back
// stack.
Engine::Task<bool> PhotoCollectionPreview::ReqeustToBack() {
    Engine::Ref<PhotoCollectionPreview> self(this);
    co_await HidePreview();
    co_return false;
}

void PhotoCollectionPreview::Reflect(Engine::TypeBuilder<PhotoCollectionPreview>& t) {
    t.Field("m_photoBackground", &PhotoCollectionPreview::m_photoBackground);
    t.Field("m_photoPreviewImage", &PhotoCollectionPreview::m_photoPreviewImage);
    t.Field("m_previewShow", &PhotoCollectionPreview::m_previewShow);
    t.Field("m_previewHide", &PhotoCollectionPreview::m_previewHide);
}

}  // namespace Tarn::UI
