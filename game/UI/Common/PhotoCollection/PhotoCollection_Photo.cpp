/*
 * Drives one album slot through its states: SetPhoto with a photo picks the bare background or the
 * wait for a texture, SetPhoto with a texture ends that wait and fades the picture in, and
 * DeletePhoto fades it out. UpdateView first makes the picture layer transparent, then dresses the
 * slot by photo type. Both fades share one tween handle, so a new one kills the old one first.
 * Clicks and the delete button change nothing here; they raise a PhotoCollectionEvent carrying
 * this slot. Init has to run before the first photo, because it takes the default background.
 */
#include "game/UI/Common/PhotoCollection/PhotoCollection_Photo.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITweens.h"
#include "game/Photo/Photo.h"
#include "game/Photography/PhotoEasterEggHelper.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionEvent.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_DeleteButton.h"
#include "game/UI/Widgets/UIElementHelper.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UIHelper.h"

namespace {
const Engine::RegisterComponent<Tarn::UI::PhotoCollection_Photo> kPhotoCollection_PhotoComponent;
}  // namespace

namespace Tarn::UI {

using PhotographySystem::PhotoType;

void PhotoCollection_Photo::Init() {
    if (PhotoCollection_DeleteButton* button = m_btnDel.get()) {
        // The callback may outlive the slot, so it holds a Ref and tests it instead of capturing
        // this.
        Engine::Ref<PhotoCollection_Photo> self(this);
        button->Init([self] {
            if (self) self->OnDelete();
        });
    }
    // Taken before an easter-egg photo replaces the sprite; running Init again after that would
    // make the replacement the default.
    if (Engine::Image* bg = m_photoBG.get()) m_backgroundDefault = bg->sprite();
}

Engine::Image* PhotoCollection_Photo::PhotoBG() const {
    return m_photoBG.get();
}

PhotoCollection_DeleteButton* PhotoCollection_Photo::DeleteButton() const {
    return m_btnDel.get();
}

void PhotoCollection_Photo::SetPhoto(const PhotoPtr& photo) {
    if (!photo) {
        SetPhoto(PhotoType::Unknown);
        return;
    }
    // Nothing to do only if this key is already on display and the photo is not dirty. A dirty
    // photo goes back to Loading under the same key, and so waits for a texture again.
    if (!photo->IsDirty() && IsSamePhoto(photo)) return;
    // Set before UpdateView, which reads m_photo for the background and the delete button.
    m_photo = photo;
    m_state = photo->IsExist() ? PhotoState::Loading : PhotoState::Basemap;
    UpdateView(photo->Type);
}

void PhotoCollection_Photo::SetPhoto(PhotoType type) {
    m_photo.reset();
    m_state = PhotoState::Basemap;
    UpdateView(type);
}

void PhotoCollection_Photo::SetPhoto(std::shared_ptr<Engine::Texture> texture, bool isTween) {
    // A texture that arrives after the slot was emptied or given another photo is not ours.
    if (!m_photo || m_state != PhotoState::Loading) return;
    Engine::CanvasGroup* canvas = m_canvas.get();
    // Transparent before the texture is swapped, so the new picture does not flash up before its
    // fade.
    Utilities::UIHelper::SetAlpha(canvas, 0, true);
    if (Engine::RawImage* raw = m_rawImage.get()) raw->SetTexture(std::move(texture));
    m_state = PhotoState::Photo;
    KillTween();
    if (!canvas) return;
    // With a Time of 0.3 the alpha runs from 0 to 1 in 0.3 seconds; with 0, or without isTween, it
    // is 1 at once.
    if (isTween && m_paramLoad.Time != 0) {
        m_tweener = Engine::UITweens::DOFade(canvas, 1, m_paramLoad.Time).SetEase(m_paramLoad.Curve);
    } else {
        canvas->SetAlpha(1);
    }
}

void PhotoCollection_Photo::UpdateView(PhotoType type) {
    Utilities::UIHelper::SetAlpha(m_canvas.get(), 0, false);
    switch (type) {
        case PhotoType::Landscape:
            ResetDeleteButton(PhotoType::Landscape);
            SwitchDeleteButton(m_isPointerEntering);
            break;
        case PhotoType::EasterEgg:
            SetBackground(m_photo ? PhotographySystem::PhotoEasterEggHelper::GetEasterEggPhotoBackground(
                                        m_photo->npKey())
                                  : m_backgroundDefault);
            ResetDeleteButton(PhotoType::EasterEgg);
            break;
        default:
            SetBackground(m_backgroundDefault);
            break;
    }
}

void PhotoCollection_Photo::SetBackground(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* bg = m_photoBG.get()) bg->SetSprite(std::move(sprite));
}

void PhotoCollection_Photo::ResetDeleteButton(PhotoType type) {
    PhotoCollection_DeleteButton* button = m_btnDel.get();
    if (!button) return;
    // The button is switched on only for a landscape slot that holds a photo; an emptied slot gets
    // Unknown, whatever its type.
    if (!m_photo || type != PhotoType::Landscape)
        button->SetState(DeleteState::Unknown);
    else
        button->SetActive(true, false);
}

bool PhotoCollection_Photo::IsSamePhoto(const PhotoPtr& photo) const {
    // A matching key is not enough: while the slot is still Loading the answer is false.
    return m_state == PhotoState::Photo && m_photo && photo && m_photo->key() == photo->key();
}

// Fades the view only; m_photo and m_state stay as they are for the caller to change. Without a
// canvas or a fade time, completed runs before this returns, so callers must cope with both
// orders.
void PhotoCollection_Photo::DeletePhoto(std::function<void()> completed) {
    Engine::CanvasGroup* canvas = m_canvas.get();
    KillTween();
    if (canvas && m_paramDelete.Time != 0) {
        m_tweener = Engine::UITweens::DOFade(canvas, 0, m_paramDelete.Time).SetEase(m_paramDelete.Curve);
        if (completed) m_tweener.OnComplete(std::move(completed));
        return;
    }
    Utilities::UIHelper::SetAlpha(canvas, 0, false);
    if (completed) completed();
}

void PhotoCollection_Photo::OnDelete() {
    Utilities::DomainEvents::Raise(std::make_shared<PhotoCollectionEvent>(
        PhotoCollectionEventType::Delete, Engine::Ref<PhotoCollection_Photo>(this)));
}

void PhotoCollection_Photo::OnPointerClick(Engine::PointerEventData&) {
    Utilities::DomainEvents::Raise(std::make_shared<PhotoCollectionEvent>(
        PhotoCollectionEventType::Preview, Engine::Ref<PhotoCollection_Photo>(this)));
}

void PhotoCollection_Photo::OnPointerEnter(Engine::PointerEventData&) {
    m_isPointerEntering = true;
    SwitchDeleteButton(true);
}

void PhotoCollection_Photo::OnPointerExit(Engine::PointerEventData&) {
    m_isPointerEntering = false;
    SwitchDeleteButton(false);
}

void PhotoCollection_Photo::KillTween() {
    if (m_tweener.IsActive()) m_tweener.Kill();
    m_tweener = {};
}

void PhotoCollection_Photo::OnDestroy() {
    // A fade still running would otherwise go on working on the canvas of a destroyed slot.
    KillTween();
}

Engine::Vector2 PhotoCollection_Photo::GetScreenPosition() const {
    Engine::Image* bg = m_photoBG.get();
    // Without a background image the slot's own transform gives the position, with no canvas to
    // convert by.
    if (!bg) return UIElementHelper::GetScreenPosition(transform(), nullptr);
    return UIElementHelper::GetScreenPosition(bg->transform(), bg->canvas());
}

void PhotoCollection_Photo::Reflect(Engine::TypeBuilder<PhotoCollection_Photo>& t) {
    t.Field("m_canvas", &PhotoCollection_Photo::m_canvas);
    t.Field("m_photoBG", &PhotoCollection_Photo::m_photoBG);
    t.Field("m_rawImage", &PhotoCollection_Photo::m_rawImage);
    t.Field("m_btnDel", &PhotoCollection_Photo::m_btnDel);
    t.Field("m_paramLoad", &PhotoCollection_Photo::m_paramLoad);
    t.Field("m_paramDelete", &PhotoCollection_Photo::m_paramDelete);
}

}  // namespace Tarn::UI
