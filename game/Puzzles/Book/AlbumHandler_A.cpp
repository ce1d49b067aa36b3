/*
 * Runs an album whose progress is held in two flags instead of photo slots. Using the item sets
 * m_isInteractiveSuccess and picking up the last item sets m_isPickupSuccess, in either order.
 * Leaving goes through ReqeustToBack to OnAction, where the album can complete. Init sets up the
 * book and the hints, and the book's FlipPageEndEvent drives the props.
 */
#include "game/Puzzles/Book/AlbumHandler_A.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Book/AlbumHandlerBase.h"
#include "game/Puzzles/Book/BookPieces.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/PuzzleInfo.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::AlbumHandler_A> kAlbumHandlerAComponent;
}  // namespace

namespace Tarn::Puzzles {

void AlbumHandler_A::Init() {
    PuzzleItemInteraction::Init();
    Controllers::BookController_Cover* book = m_book.get();
    if (!BookPieces::InitCoverBook(book, Controllers::BookState::Cover, 0))
        Engine::Debug::LogError("[AlbumHandler] " + gameObject()->name() + " has no book");
    // Added after the book has been put in its Cover state, so no page end raised by that setup
    // reaches the props.
    if (book) book->FlipPageEndEvent.Add(Engine::Callback<>::Bind<&AlbumHandler_A::OnFlipPageEnd>(this));
    // Only the failure event is hooked, so a hint never advances the album. The line is looked up
    // when an item is refused, not here, and without puzzle info nothing is said.
    for (const auto& ref : m_hintInteractions)
        if (Items::ItemInteractivable* hint = ref.get())
            hint->OnItemInteractiveFailed.Add(
                Engine::Callback<const std::string&>::Make(this, hint, [this](const std::string&) {
                    if (const PuzzleInfo* info = selfInfo()) ShowOS(info->osData.Current_Failure);
                }));
}

void AlbumHandler_A::OnTransitionStart() {
    BookHandlerBase::OnTransitionStart();
    for (const auto& ref : m_hintInteractions)
        if (Items::ItemInteractivable* hint = ref.get()) hint->SetInteractivable(true);
}

// The base call comes first, so that whatever it does to the target cannot undo the setting made
// here.
void AlbumHandler_A::CurrentPuzzle() {
    PuzzleItemInteraction::CurrentPuzzle();
    // Targets on pages of the closed book were passed over while inactive.
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->SetInteractivable(true);
}

void AlbumHandler_A::AfterPuzzle() {
    Switch(true);
}

void AlbumHandler_A::OnFlipPageEnd() {
    AlbumProps::OnFlipPageEnd(gameObject());
}

void AlbumHandler_A::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    // Used while items still wait to be picked up: remembered, so the exit completes the album
    // once they are.
    PuzzleItemInteraction::HandleItemInteractived(itemKey);
    // Set after the base handler has run, so the flag is true whatever that call left in it. An
    // empty key has already returned and sets nothing.
    m_isInteractiveSuccess = true;
    PuzzleSoundExt::PlayOneShot(m_soundSetUp);
}

// Only records the fact; picking up the last item does not finish the album on the spot.
void AlbumHandler_A::OnItemAllPicked() {
    m_isPickupSuccess = true;
}

// Not a coroutine: the drag ends at the call itself, before the caller awaits the task that
// OnAction returns.
Engine::Task<bool> AlbumHandler_A::ReqeustToBack() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->OnEndDrag(nullptr);
    return OnAction();
}

void AlbumHandler_A::OnLeftButtonPress() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->FlipLeft();
}

void AlbumHandler_A::OnRightButtonPress() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->FlipRight();
}

void AlbumHandler_A::Reflect(Engine::TypeBuilder<AlbumHandler_A>& t) {
    t.Base<Controllers::BookHandlerBase>();
    t.Field("m_hintInteractions", &AlbumHandler_A::m_hintInteractions);
    t.Field("m_book", &AlbumHandler_A::m_book);
    t.Field("m_soundSetUp", &AlbumHandler_A::m_soundSetUp);
}

}  // namespace Tarn::Puzzles
