/*
 * Starts the album on its cover with the configured auto-flip page, and opens the way back as soon
 * as the base lets the next page be flipped.
 */
#include "game/Puzzles/Book/AlbumHandler_C.h"

#include "engine/reflection/Registration.h"
#include "game/Puzzles/Book/BookPieces.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::AlbumHandler_C> kAlbumHandlerCComponent;
}  // namespace

namespace Tarn::Puzzles {

void AlbumHandler_C::Init() {
    BookPieces::InitCoverBook(m_book.get(), Controllers::BookState::Cover, m_autoFlippingPageNumber);
    AlbumHandlerBase::Init();
}

void AlbumHandler_C::UnlockToFlipNextPage() {
    AlbumHandlerBase::UnlockToFlipNextPage();
    // Follows the base unlock, so the page is already released when back opens.
    OpenBack();
}

void AlbumHandler_C::Reflect(Engine::TypeBuilder<AlbumHandler_C>& t) {
    t.Base<AlbumHandlerBase>();
    t.Field("m_autoFlippingPageNumber", &AlbumHandler_C::m_autoFlippingPageNumber);
}

}  // namespace Tarn::Puzzles
