/*
 * Puts the album on its cover before the base set-up runs, then sends the hint target's failed
 * item uses to the base handler. Each visit enables that target, and the last pick-up opens the
 * way back.
 */
#include "game/Puzzles/Book/AlbumHandler_B.h"

#include "engine/reflection/Registration.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Book/BookPieces.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::AlbumHandler_B> kAlbumHandlerBComponent;
}  // namespace

namespace Tarn::Puzzles {

void AlbumHandler_B::Init() {
    BookPieces::InitCoverBook(m_book.get(), Controllers::BookState::Cover, 0);
    AlbumHandlerBase::Init();
    if (Items::ItemInteractivable* hint = m_hintInteraction.get())
        hint->OnItemInteractiveFailed.Add(
            Engine::Callback<const std::string&>::Bind<&AlbumHandlerBase::HandleItemInteractiveFailed>(this));
}

void AlbumHandler_B::OnTransitionStart() {
    AlbumHandlerBase::OnTransitionStart();
    // Comes after the base transition, so the target ends up enabled whatever state that step left
    // it in.
    if (Items::ItemInteractivable* hint = m_hintInteraction.get()) hint->SetInteractivable(true);
}

void AlbumHandler_B::OnItemAllPicked() {
    // Recorded before OpenBack, so anything that call reads already sees the pick-ups as done.
    m_isPickupSuccess = true;
    OpenBack();
}

void AlbumHandler_B::Reflect(Engine::TypeBuilder<AlbumHandler_B>& t) {
    t.Base<AlbumHandlerBase>();
    t.Field("m_hintInteraction", &AlbumHandler_B::m_hintInteraction);
}

}  // namespace Tarn::Puzzles
