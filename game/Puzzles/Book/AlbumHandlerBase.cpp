/*
 * Carries an album from the first photo dropped to the unlocked page turn. Init hides the photos
 * and hooks the drop targets; OnTransitionStart then dresses the page for a finished or unfinished
 * visit. A used item passes through HandleItemInteractived and ShowItem to
 * CheckAndActiveInteraction, which leads to the NextPage coroutine once no slot is open. NextPage
 * switches colliders off and keeps them in m_lockColliders until UnlockToFlipNextPage, reached
 * from the ink animation or directly when there is no animator, switches them on again.
 */
#include "game/Puzzles/Book/AlbumHandlerBase.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Controller/Book/BookCoverHandler.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Book/AlbumItemSceneObject.h"
#include "game/Puzzles/Book/AlbumPhoto.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::AlbumHandlerBase> kAlbumHandlerBaseComponent;

void SetActive(const Engine::Ref<Engine::GameObject>& ref, bool active) {
    // An unset reference is skipped, so an album may do without the ink objects or the close
    // button.
    if (Engine::GameObject* go = ref.get()) go->SetActive(active);
}
}  // namespace

namespace Tarn::Puzzles {

void AlbumProps::OnFlipPageEnd(Engine::GameObject* album) {
    if (!album) return;
    // Passing true brings in props on inactive pages too. Those are reset rather than played, so
    // they are ready to slide in when a later turn shows their page.
    for (AlbumItemSceneObject* prop : album->GetComponentsInChildren<AlbumItemSceneObject>(true)) {
        if (prop->isActiveAndEnabled())
            prop->PlayAnimation();
        else
            prop->Reset();
    }
}

void AlbumHandlerBase::Init() {
    PuzzleItemInteraction::Init();
    if (Controllers::BookController_Cover* book = m_book.get())
        book->FlipPageEndEvent.Add(Engine::Callback<>::Bind<&AlbumHandlerBase::OnFlipPageEnd>(this));
    else
        Engine::Debug::LogError("[AlbumHandler] " + gameObject()->name() + " has no book");
    if (ImageAlphaCollider* flip = m_filpPageCollider.get()) flip->SetActive(false);
    // Collected once and kept as plain pointers: the photos must live as long as this handler, and
    // one added later is not seen.
    m_photos = gameObject()->GetComponentsInChildren<AlbumPhoto>(true);
    for (AlbumPhoto* photo : m_photos) photo->Show(false);
    for (const auto& ref : m_photoInteractions) {
        Items::ItemInteractivable* target = ref.get();
        if (!target) continue;
        target->OnItemInteractived.Add(
            Engine::Callback<const std::string&>::Bind<&AlbumHandlerBase::HandleItemInteractived>(this));
        target->OnItemInteractiveFailed.Add(
            Engine::Callback<const std::string&>::Bind<&AlbumHandlerBase::HandleItemInteractiveFailed>(this));
    }
    SetActive(m_beforeInk, true);
    SetActive(m_afterInk, false);
}

void AlbumHandlerBase::OnTransitionStart() {
    BookHandlerBase::OnTransitionStart();
    // One flag drives the whole page. A finished visit shows the photos, the after-ink drawing,
    // the close button and the flip collider; any other state shows the drop targets, the pickups
    // and the before-ink drawing instead.
    const bool isAfter = m_enterState == PuzzleState::After;
    for (AlbumPhoto* photo : m_photos) photo->Show(isAfter);
    SetDropTargetsActive(!isAfter);
    // Slots on a page of a closed book are inactive when the visit turns the puzzle's targets
    // on; they take photos all the same once their page shows.
    for (const auto& ref : m_photoInteractions)
        if (Items::ItemInteractivable* target = ref.get()) target->SetInteractivable(!isAfter);
    if (ItemPickupListener* listener = m_itemsPickupListener.get()) listener->SetActiveItems(!isAfter);
    if (ImageAlphaCollider* flip = m_filpPageCollider.get()) flip->SetActive(isAfter);
    SetActive(m_afterInk, isAfter);
    SetActive(m_btnClose, isAfter);
    SetActive(m_beforeInk, !isAfter);
}

void AlbumHandlerBase::AfterPuzzle() {
    Switch(true);
}

void AlbumHandlerBase::SetDropTargetsActive(bool active) {
    for (const auto& ref : m_photoInteractions)
        if (Items::ItemInteractivable* target = ref.get()) target->gameObject()->SetActive(active);
}

// Does not pass the key on to PuzzleItemInteraction, since a single photo does not finish an
// album; completion is decided by CheckAndActiveInteraction.
void AlbumHandlerBase::HandleItemInteractived(const std::string& itemKey) {
    ShowItem(itemKey);
}

void AlbumHandlerBase::ShowItem(const std::string& itemKey) {
    if (itemKey.empty()) return;
    // The search stops at the first match, so each photo needs its own ItemKey. A key that no
    // photo has ends here, before any item is taken or sound played.
    auto it = std::find_if(m_photos.begin(), m_photos.end(),
                           [&](const AlbumPhoto* photo) { return photo->ItemKey == itemKey; });
    if (it == m_photos.end()) return;
    AlbumPhoto* photo = *it;
    // A photo already in its slot stays in the backpack: it is shown again and nothing else
    // changes.
    if (!photo->IsSetUp())
        for (const auto& ref : m_photoInteractions)
            if (Items::ItemInteractivable* target = ref.get()) target->TakeItem();
    PuzzleSoundExt::PlayOneShot(m_itemInteractivedSound);
    PuzzleSoundExt::PlayOneShot(m_photoFXSound);
    photo->Show(true);
    // Counted after Show(true), so the log includes the photo that has just gone in.
    const auto filled =
        std::count_if(m_photos.begin(), m_photos.end(), [](const AlbumPhoto* p) { return p->IsSetUp(); });
    Engine::Debug::Log(Engine::Format("[Album] {0} slot {1} holds {2} ({3}/{4})", Key(),
                                      photo->gameObject()->name(), itemKey, static_cast<int>(filled),
                                      static_cast<int>(m_photos.size())));
    CheckAndActiveInteraction();
}

void AlbumHandlerBase::HandleItemInteractiveFailed(const std::string&) {
    if (const PuzzleInfo* info = selfInfo()) ShowOS(info->osData.Current_Failure);
}

void AlbumHandlerBase::CheckAndActiveInteraction() {
    // With three photos and two set up, anyLeft is true and the targets stay on; the third makes
    // it false, which turns them off and completes the page. An empty list also gives false, but
    // ShowItem returns before this point when there are no photos.
    const bool anyLeft =
        std::any_of(m_photos.begin(), m_photos.end(), [](const AlbumPhoto* p) { return !p->IsSetUp(); });
    SetDropTargetsActive(anyLeft);
    if (!anyLeft) OnSetUpAll();
}

void AlbumHandlerBase::OnSetUpAll() {
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    ShowOS(m_finalStepOS);
    StartCoroutine(NextPage());
}

// Holds the book still while the effects play. The colliders are kept in a member, not a local,
// because the coroutine may have ended long before the ink animation calls UnlockToFlipNextPage.
Engine::Routine AlbumHandlerBase::NextPage() {
    m_lockColliders.clear();
    if (Controllers::BookController_Cover* book = m_book.get()) {
        for (Controllers::BookPage* page : book->AllPages()) {
            ImageAlphaCollider* collider = page ? page->Collider.get() : nullptr;
            // A page collider that is already off is left out, so the unlock does not turn it on
            // by way of this list.
            if (collider && collider->IsActive()) m_lockColliders.emplace_back(collider);
        }
        if (Controllers::BookCoverHandler* cover = book->Cover())
            for (ImageAlphaCollider* collider :
                 cover->gameObject()->GetComponentsInChildren<ImageAlphaCollider>(true))
                m_lockColliders.emplace_back(collider);
    }
    for (const auto& ref : m_lockColliders)
        if (ImageAlphaCollider* collider = ref.get()) collider->SetActive(false);
    for (AlbumPhoto* photo : m_photos) photo->SetAnimator(true);
    Engine::Debug::Log(Engine::Format("[Album] {0} complete: the pages hold still for the ink", Key()));
    // The wait is in seconds, 1 by default, and gives the photos' animators time to play before
    // the ink starts.
    co_await Engine::WaitForSeconds{m_delayPhotoFX};
    if (Engine::Animator* ink = m_animatorInk.get())
        ink->SetTrigger(m_paramPlay);
    else
        UnlockToFlipNextPage();  // no drawing to wait for
}

// Leaves the ink objects and the flip collider as OnTransitionStart sets them for a finished
// visit, so the page looks the same now and on return.
void AlbumHandlerBase::UnlockToFlipNextPage() {
    SetActive(m_beforeInk, false);
    SetActive(m_afterInk, true);
    // Switched on by itself because it was off during the unfinished visit, and NextPage records
    // only those page colliders that are active.
    if (ImageAlphaCollider* flip = m_filpPageCollider.get()) flip->SetActive(true);
    for (const auto& ref : m_lockColliders)
        if (ImageAlphaCollider* collider = ref.get()) collider->SetActive(true);
    m_lockColliders.clear();
    Engine::Debug::Log(Engine::Format("[Album] {0} next page unlocked", Key()));
}

// OnTransitionStart hides the close button on an unfinished visit; this brings it up without
// waiting for the next one, together with the flags for going back.
void AlbumHandlerBase::OpenBack() {
    SetEnterType(PuzzleEnterType::CloseButton);
    displayBackButton = true;
    enabledBackFunction = true;
    SetActive(m_btnClose, true);
}

void AlbumHandlerBase::OnFlipPageEnd() {
    AlbumProps::OnFlipPageEnd(gameObject());
}

Engine::Task<bool> AlbumHandlerBase::ReqeustToBack() {
    // A refused request returns before the book is touched, so a page being dragged stays in hand.
    // Once allowed, the drag is ended first, so that OnAction does not start with a page half
    // turned.
    if (!CanBack()) co_return false;
    if (Controllers::BookController_Cover* book = m_book.get()) book->OnEndDrag(nullptr);
    co_return co_await OnAction();
}

void AlbumHandlerBase::OnLeftButtonPress() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->FlipLeft();
}

void AlbumHandlerBase::OnRightButtonPress() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->FlipRight();
}

// m_photos and m_lockColliders are not registered, as Init and NextPage fill them at run time.
void AlbumHandlerBase::Reflect(Engine::TypeBuilder<AlbumHandlerBase>& t) {
    t.Base<Controllers::BookHandlerBase>();
    t.Field("m_book", &AlbumHandlerBase::m_book);
    t.Field("m_photoInteractions", &AlbumHandlerBase::m_photoInteractions);
    t.Field("m_filpPageCollider", &AlbumHandlerBase::m_filpPageCollider);
    t.Field("m_btnClose", &AlbumHandlerBase::m_btnClose);
    t.Field("m_delayPhotoFX", &AlbumHandlerBase::m_delayPhotoFX);
    t.Field("m_beforeInk", &AlbumHandlerBase::m_beforeInk);
    t.Field("m_afterInk", &AlbumHandlerBase::m_afterInk);
    t.Field("m_animatorInk", &AlbumHandlerBase::m_animatorInk);
    t.Field("m_paramPlay", &AlbumHandlerBase::m_paramPlay);
    t.Field("m_finalStepOS", &AlbumHandlerBase::m_finalStepOS);
    t.Field("m_photoFXSound", &AlbumHandlerBase::m_photoFXSound);
    // Registered by name so that the ink animation's end can be bound to it; a rename has to be
    // carried into that binding.
    t.Method("UnlockToFlipNextPage", &AlbumHandlerBase::UnlockToFlipNextPage);
}

}  // namespace Tarn::Puzzles
