#pragma once
// Small steps the book puzzles share.
#include "game/Controller/Book/BookControllerBase.h"

namespace Tarn::Puzzles::BookPieces {

// Opens the book as the puzzle shows it first, on its first page; false without a book.
inline bool InitCoverBook(Controllers::BookControllerBase* book, Controllers::BookState state,
                          int autoFlipPage) {
    if (!book) return false;
    book->InitPage(state, true, autoFlipPage);
    return true;
}

}  // namespace Tarn::Puzzles::BookPieces
