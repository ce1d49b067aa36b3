#pragma once
// A book puzzle that is only read: it opens its book on every visit, turns its pages with the
// shoulder buttons, numbers its spreads on a page-number row when it has one, lets go of a held page before
// any back request, and leaves on back without completing; only its close control (TriggerExit) decides the
// visit and completes it.
#include "engine/core/Ref.h"
#include "game/Controller/Book/BookControllerBase.h"
#include "game/Controller/Book/BookHandlerBase.h"

namespace Tarn::Puzzles {

class BookReaderHandler : public Controllers::BookHandlerBase {
public:
    Engine::Ref<Controllers::BookControllerBase> m_book;
    // How each visit shows the book.
    Controllers::BookState m_openState = Controllers::BookState::Cover;
    int m_autoFlipPageNumber = 0;
    // Between the page-number buttons, in the row's units.
    float m_numberSpacing = 90;

    void OnTransitionStart() override;
    Engine::Task<bool> ReqeustToBack() override;
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;

    static void Reflect(Engine::TypeBuilder<BookReaderHandler>& t);

private:
    bool m_numbersMade = false;
};

}  // namespace Tarn::Puzzles
