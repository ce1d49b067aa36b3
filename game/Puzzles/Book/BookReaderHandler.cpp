/*
 * Refreshes the page texts, builds the page-number row if there is one, and then sets the book to
 * its configured opening state on every visit. The row is built on the first visit that finds it
 * and kept afterwards. Shoulder buttons and number buttons act on the same book, and each of these
 * steps is skipped when no book is set.
 */
#include "game/Puzzles/Book/BookReaderHandler.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/Languages/LanguageTextChanger.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::BookReaderHandler> kBookReaderHandlerComponent;
}  // namespace

namespace Tarn::Puzzles {

void BookReaderHandler::OnTransitionStart() {
    BookHandlerBase::OnTransitionStart();
    // The pages read in the language of this visit.
    for (auto* label : gameObject()->GetComponentsInChildren<Languages::LanguageTextChanger>(true))
        label->UpdateText();
    Controllers::BookControllerBase* book = m_book.get();
    if (!book) return;
    // The flag is raised only once a row is found, so a book without one is asked again next
    // visit, while an existing row never gets duplicate buttons.
    if (Controllers::BookPageNumberGroup* numbers = book->PageNumber(); numbers && !m_numbersMade) {
        // One button per spread, made once: each turns to its spread's right page.
        m_numbersMade = true;
        const int papers = static_cast<int>(book->Papers().size());
        Engine::Ref<Controllers::BookControllerBase> target(book);
        // Starts at 1 because the count of spreads is one less than the count of papers. Four
        // papers give buttons 1 to 3, placed at (1 - 2) * 90 = -90, 0 and 90 with the default
        // spacing; one paper gives none.
        for (int paper = 1; paper < papers; ++paper) {
            Controllers::BookPageNumber* button = numbers->AddPageTextNumber(
                Controllers::BookPageNumberData("", paper),
                Engine::Callback<int>::Make(book, &m_numbersMade, [target](int page) {
                    // The button may outlive the book, so the reference is checked at each press.
                    if (target) target->ClickGotoPage(page);
                }));
            // A row centred on its own origin, one step per spread.
            if (button)
                button->transform()->SetLocalPosition(
                    {(static_cast<float>(paper) - static_cast<float>(papers) * 0.5f) * m_numberSpacing, 0,
                     0});
        }
    }
    // Outside the one-time block, so a return visit does not resume at the page last read.
    book->InitPage(m_openState, true, m_autoFlipPageNumber);
}

Engine::Task<bool> BookReaderHandler::ReqeustToBack() {
    // Ends a drag with no pointer event behind it, before the base decides on the request.
    if (Controllers::BookControllerBase* book = m_book.get()) book->OnEndDrag(nullptr);
    return BaseReqeustToBack();
}

void BookReaderHandler::OnLeftButtonPress() {
    if (Controllers::BookControllerBase* book = m_book.get()) book->FlipLeft();
}

void BookReaderHandler::OnRightButtonPress() {
    if (Controllers::BookControllerBase* book = m_book.get()) book->FlipRight();
}

void BookReaderHandler::Reflect(Engine::TypeBuilder<BookReaderHandler>& t) {
    t.Base<Controllers::BookHandlerBase>();
    t.Field("m_book", &BookReaderHandler::m_book);
    t.Field("m_openState", &BookReaderHandler::m_openState);
    t.Field("m_autoFlipPageNumber", &BookReaderHandler::m_autoFlipPageNumber);
    t.Field("m_numberSpacing", &BookReaderHandler::m_numberSpacing);
}

}  // namespace Tarn::Puzzles
