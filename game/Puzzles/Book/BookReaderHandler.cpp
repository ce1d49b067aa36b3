#include "game/Puzzles/Book/BookReaderHandler.h"

#include "engine/reflection/Registration.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::BookReaderHandler> kBookReaderHandlerComponent;
}  // namespace

namespace Tarn::Puzzles {

void BookReaderHandler::OnTransitionStart() {
    BookHandlerBase::OnTransitionStart();
    if (Controllers::BookControllerBase* book = m_book.get()) book->InitPage(m_openState, true, m_autoFlipPageNumber);
}

Engine::Task<bool> BookReaderHandler::ReqeustToBack() {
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
}

}  // namespace Tarn::Puzzles
