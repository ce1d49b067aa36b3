#include "game/Puzzles/Book/CampingBookHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Book/BookPieces.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::CampingBookHandler> kCampingBookHandlerComponent;
}  // namespace

namespace Tarn::Puzzles {

void CampingBookHandler::Init() {
    PuzzleItemInteraction::Init();
    if (!BookPieces::InitCoverBook(m_book.get(), Controllers::BookState::Cover, 0))
        Engine::Debug::LogError("[CampingBookHandler] " + gameObject()->name() + " has no book");
}

void CampingBookHandler::CurrentPuzzle() {
    PuzzleItemInteraction::CurrentPuzzle();
    // A target on a page of the closed book was passed over while inactive; it takes the item
    // once its page shows.
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->SetInteractivable(true);
}

void CampingBookHandler::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    PuzzleItemInteraction::HandleItemInteractived(itemKey);
    // Remembered for the way out: with pick-ups still waiting the item alone does not finish.
    m_isInteractiveSuccess = true;
    PuzzleSoundExt::PlayOneShot(m_soundSetUp);
}

void CampingBookHandler::OnItemAllPicked() {
    m_isPickupSuccess = true;
}

Engine::Task<bool> CampingBookHandler::ReqeustToBack() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->OnEndDrag(nullptr);
    return OnAction();
}

void CampingBookHandler::OnLeftButtonPress() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->FlipLeft();
}

void CampingBookHandler::OnRightButtonPress() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->FlipRight();
}

void CampingBookHandler::Reflect(Engine::TypeBuilder<CampingBookHandler>& t) {
    t.Base<Controllers::BookHandlerBase>();
    t.Field("m_book", &CampingBookHandler::m_book);
    t.Field("m_soundSetUp", &CampingBookHandler::m_soundSetUp);
}

}  // namespace Tarn::Puzzles
