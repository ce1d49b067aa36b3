/*
 * Turns the state of the running puzzle's books into transcript lines by polling: Watch compares
 * each book controller with the Seen record kept for it and prints what differs. Tab clicks are
 * events rather than state, so they arrive through callbacks that Watch adds when it first meets a
 * controller. Watch has to run each frame, since a change that comes and goes between two calls
 * leaves no line.
 */
#include "app/BookPrinter.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/Controller/Book/BookControllerBase.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/Puzzles/PuzzleManager.h"

namespace Tarn::App {

namespace {
const char* StateName(Controllers::BookState s) {
    switch (s) {
        case Controllers::BookState::Locked:
            return "locked";
        case Controllers::BookState::Cover:
            return "closed";
        case Controllers::BookState::Content:
            return "open";
        case Controllers::BookState::None:
            return "none";
    }
    return "?";
}
// The two pages of spread c, as the controller numbers them.
std::string Spread(int paper) {
    if (paper <= 0) return "the cover side";
    // Paper 1 gives pages 0-1, paper 3 gives pages 4-5.
    return Engine::Format("pages {0}-{1}", 2 * paper - 2, 2 * paper - 1);
}
}  // namespace

void BookPrinter::Watch() {
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    if (!puzzles || !puzzles->isPuzzleRunning()) return;
    Puzzles::PuzzleBase* puzzle = puzzles->GetPuzzle(puzzles->runningPuzzleKey());
    if (!puzzle) return;
    for (auto* c : puzzle->gameObject()->GetComponentsInChildren<Controllers::BookControllerBase>(true)) {
        // The lookup creates the record on first sight; map nodes do not move, so the reference
        // holds for the whole pass.
        Seen& seen = m_seen[c];
        const std::string name = puzzle->Key();
        // Without this flag each frame would add another callback per tab, and one click would
        // print many times. The callback copies name, because it runs after this local is gone.
        if (!seen.tabsHeard) {
            seen.tabsHeard = true;
            for (const auto& ref : c->m_tabList)
                if (Controllers::BookTab* tab = ref.get())
                    tab->ClickEvent.Add(Engine::Callback<int>::Make(this, tab, [this, name, tab](int page) {
                        m_print(Engine::Format("Book {0} tab {1} to page {2}", name,
                                               tab->gameObject()->name(), page));
                    }));
        }
        const int state = static_cast<int>(c->CurrentState());
        if (state != seen.state) {
            seen.state = state;
            m_print(Engine::Format("Book {0} {1}", name, StateName(c->CurrentState())));
        }
        Engine::PageCurlBook* book = c->m_book.get();
        const bool turning = book && (book->isTurning() || book->pageDragging());
        // Only the step from resting to turning prints, so a drag held for many frames gives one
        // line.
        if (turning && !seen.turning)
            m_print(Engine::Format("Book {0} page turning from {1}", name, Spread(c->CurrentPaperNumber())));
        // Stored on every pass, also when false, so that the next turn prints again.
        seen.turning = turning;
        const int paper = c->CurrentPaperNumber();
        if (paper != seen.paper) {
            seen.paper = paper;
            m_print(Engine::Format("Book {0} shows {1}", name, Spread(paper)));
        }
        if (c->CurrentPageNumber != seen.page) {
            seen.page = c->CurrentPageNumber;
            m_print(Engine::Format("Book {0} at page {1}", name, c->CurrentPageNumber));
        }
        // A controller without a number row is skipped and its last number stays recorded.
        if (Controllers::BookPageNumberGroup* numbers = c->PageNumber();
            numbers && numbers->CurrentPageNumber != seen.number) {
            seen.number = numbers->CurrentPageNumber;
            m_print(Engine::Format("Book {0} page number {1} current", name, numbers->CurrentPageNumber));
        }
    }
}

}  // namespace Tarn::App
