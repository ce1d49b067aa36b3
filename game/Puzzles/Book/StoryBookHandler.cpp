/*
 * Holds two books and shows one at a time, with the item target enabled only while the first is
 * shown. Entering a visit picks the version from the puzzle state; a used item switches to the
 * second during the visit. SwitchBookController makes both changes, so the success flag, the
 * target and the visible book stay in step. Page turns go to the visible book.
 */
#include "game/Puzzles/Book/StoryBookHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Book/BookPieces.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::StoryBookHandler> kStoryBookHandlerComponent;
}  // namespace

namespace Tarn::Puzzles {

void StoryBookHandler::Init() {
    PuzzleItemInteraction::Init();
    if (!m_itemInteractivable)
        Engine::Debug::LogError("[StoryBookHandler] " + gameObject()->name() +
                                " has no item target: its second version can never show");
    // The first book starts on its cover, the second already open at its content, since it
    // normally appears in the middle of reading.
    if (!BookPieces::InitCoverBook(m_bookBefore.get(), Controllers::BookState::Cover, 0) ||
        !BookPieces::InitCoverBook(m_bookAfter.get(), Controllers::BookState::Content, 0))
        Engine::Debug::LogError("[StoryBookHandler] " + gameObject()->name() + " lacks one of its two books");
}

void StoryBookHandler::OnTransitionStart() {
    BookHandlerBase::OnTransitionStart();
    // Runs after the base transition; any state but After brings the first version back and clears
    // the success flag.
    SwitchBookController(m_enterState == PuzzleState::After);
}

void StoryBookHandler::SwitchBookController(bool isSuccess) {
    m_isInteractiveSuccess = isSuccess;
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->SetInteractivable(!isSuccess);
    if (Controllers::BookController_Cover* before = m_bookBefore.get())
        before->gameObject()->SetActive(!isSuccess);
    if (Controllers::BookController_Cover* after = m_bookAfter.get())
        after->gameObject()->SetActive(isSuccess);
}

void StoryBookHandler::HandleItemInteractived(const std::string& itemKey) {
    // An empty key is no item, so nothing is taken and no swap happens.
    if (itemKey.empty()) return;
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->TakeItem();
    PuzzleSoundExt::PlayOneShot(m_itemInteractivedSound);
    const Controllers::BookController_Cover* before = m_bookBefore.get();
    // Read while the first book is still the one in use. At page 6 the second book is sent to 6
    // before it is shown, so the swap keeps the reader's place; without a first book it goes to 0.
    const int page = before ? before->CurrentPageNumber : 0;
    if (Controllers::BookController_Cover* after = m_bookAfter.get()) after->GotoPage(page, false, nullptr);
    SwitchBookController(true);
    Engine::Debug::Log(Engine::Format("[StoryBook] {0} shows its second version at page {1}", Key(), page));
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    // The final-step line shows only if the pick-ups were finished before the item was used.
    if (m_isPickupSuccess)
        if (const PuzzleInfo* info = selfInfo()) ShowOS(info->osData.Current_FinalStep);
}

// Falls back to the second book when the first is missing, hidden or disabled. The result can be
// null, so callers check it.
Controllers::BookController_Cover* StoryBookHandler::activeBook() const {
    Controllers::BookController_Cover* before = m_bookBefore.get();
    if (before && before->isActiveAndEnabled()) return before;
    return m_bookAfter.get();
}

Engine::Task<bool> StoryBookHandler::ReqeustToBack() {
    // Both books are released, so a held page is let go whichever version is showing.
    if (Controllers::BookController_Cover* before = m_bookBefore.get()) before->OnEndDrag(nullptr);
    if (Controllers::BookController_Cover* after = m_bookAfter.get()) after->OnEndDrag(nullptr);
    return OnAction();
}

void StoryBookHandler::OnLeftButtonPress() {
    if (Controllers::BookController_Cover* book = activeBook()) book->FlipLeft();
}

void StoryBookHandler::OnRightButtonPress() {
    if (Controllers::BookController_Cover* book = activeBook()) book->FlipRight();
}

void StoryBookHandler::Reflect(Engine::TypeBuilder<StoryBookHandler>& t) {
    t.Base<Controllers::BookHandlerBase>();
    t.Field("m_bookBefore", &StoryBookHandler::m_bookBefore);
    t.Field("m_bookAfter", &StoryBookHandler::m_bookAfter);
}

}  // namespace Tarn::Puzzles
