/*
 * Switches a book without a cover by turning back to page 0 when asked and then storing the new
 * state, which for an animated turn waits until the turn ends.
 */
#include "game/Controller/Book/BookController_NoCover.h"

#include <utility>

#include "engine/async/NextFrame.h"
#include "engine/reflection/Registration.h"

namespace {
const Engine::RegisterComponent<Tarn::Controllers::BookController_NoCover> kBookController_NoCoverComponent;
}  // namespace

namespace Tarn::Controllers {

Engine::Task<void> BookController_NoCover::SwitchState(BookState state, bool isTween, bool isGotoFirstPage,
                                                       std::function<void()> soundCallback,
                                                       std::function<void()> completed) {
    Engine::Ref<BookController_NoCover> self(this);
    if (m_state == state) {
        co_await Engine::NextFrame{};
        if (!self) co_return;
    }
    auto done = [self, state, completed = std::move(completed)] {
        if (!self) return;
        self->m_state = state;
        if (completed) completed();
    };
    // With page 5 showing, the switch plays its sound and turns back to 0. On page 0, or without
    // isGotoFirstPage, the state changes silently with no turn.
    if ((state == BookState::Cover || state == BookState::Content) && CurrentPageNumber != 0 &&
        isGotoFirstPage) {
        if (soundCallback) soundCallback();
        GotoPage(0, isTween, done);
    } else {
        done();
    }
}

}  // namespace Tarn::Controllers
