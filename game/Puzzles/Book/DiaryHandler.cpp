/*
 * Sets a covered book up, turns its pages and routes its close control either to an owner or to
 * the ordinary exit. The book reference is checked at each use, so a diary without a book logs an
 * error at Init and then ignores page turns.
 */
#include "game/Puzzles/Book/DiaryHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Book/BookPieces.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::DiaryHandler> kDiaryHandlerComponent;
}  // namespace

namespace Tarn::Puzzles {

void DiaryHandler::Init() {
    PuzzleItemInteraction::Init();
    if (!BookPieces::InitCoverBook(m_book.get(), Controllers::BookState::Cover, 0))
        Engine::Debug::LogError("[DiaryHandler] " + gameObject()->name() + " has no book");
}

int DiaryHandler::CurrentPageNumber() const {
    const Controllers::BookController_Cover* book = m_book.get();
    // -1 cannot be mistaken for page 0, so callers can tell a missing book from an early page.
    return book ? book->CurrentPageNumber : -1;
}

bool DiaryHandler::IsShow() const {
    return gameObject()->activeSelf();
}

void DiaryHandler::Show(bool isShow) {
    gameObject()->SetActive(isShow);
}

void DiaryHandler::OnLeftButtonPress() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->FlipLeft();
}

void DiaryHandler::OnRightButtonPress() {
    if (Controllers::BookController_Cover* book = m_book.get()) book->FlipRight();
}

void DiaryHandler::TriggerClose() {
    // An owner's callback replaces the exit entirely: the return keeps TriggerExit from also
    // running. An empty std::function tests false and falls through to it.
    if (CloseEvent) {
        CloseEvent();
        return;
    }
    TriggerExit();
}

void DiaryHandler::Reflect(Engine::TypeBuilder<DiaryHandler>& t) {
    t.Base<Controllers::BookHandlerBase>();
    t.Field("m_book", &DiaryHandler::m_book);
    t.Method("TriggerClose", &DiaryHandler::TriggerClose);
}

}  // namespace Tarn::Puzzles
