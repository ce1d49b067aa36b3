/*
 * Registers the BookCover component through a file-level constant and holds no other logic.
 */
#include "game/Controller/Book/BookCover.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Controllers {

namespace {
const Engine::RegisterComponent<BookCover> kBookCoverComponent;
}  // namespace

}  // namespace Tarn::Controllers
