/*
 * Runs the opening and closing of a covered book as two motions side by side, the cover leaf and
 * the slide of the root, with page turns added where needed. Awake records the two resting
 * positions the slides run between. SwitchState raises the lock and gives the slide a finishing
 * callback; that callback, not the returned task, stores the new state and calls completed. On
 * opening, Opened comes in between and turns to a requested page before the switch may finish.
 */
#include "game/Controller/Book/BookController_Cover.h"

#include <utility>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/PathTweens.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
const Engine::RegisterComponent<Tarn::Controllers::BookController_Cover> kBookController_CoverComponent;
}  // namespace

namespace Tarn::Controllers {

namespace {
// Without a param, one default BookParam shared by all calls is used. The result refers into that
// object or into param's, so the owner must keep it alive while it is read.
const Utilities::TweenParam& MoveParam(const std::shared_ptr<BookParam>& param, bool toContent) {
    static const BookParam kDefaults;
    const BookParam& p = param ? *param : kDefaults;
    // The move into the reading position takes the content-to-cover timing, and the other way
    // round: the books were tuned with the two this way.
    return toContent ? p.Move_ContentToCover : p.Move_CoverToContent;
}
}  // namespace

void BookController_Cover::Awake() {
    // Both positions in the slide root's parent space, where its tweens run: the open one is
    // where it stands, the closed one moved by the cover point's offset from it.
    Engine::Transform* root = m_moveRoot.get();
    if (!root) return;
    m_coverOpen = root->localPosition();
    // Without a cover point the closed place equals the open one: an animated slide still takes
    // its time but goes nowhere.
    m_coverClose = m_coverOpen;
    if (Engine::Transform* point = m_coverPoint.get()) {
        Engine::Vector3 local;
        // An open position of (100, 0) and an offset of (-300, 0) give a closed one of (-200, 0).
        if (Engine::RectTransformUtility::WorldToLocalPoint(root, point->position(), local))
            m_coverClose = m_coverOpen + local;
    }
}

void BookController_Cover::Init() {
    if (!m_cover)
        Engine::Debug::LogWarning(
            Engine::Format("[BookController] {0}: no cover leaf", gameObject()->name()));
    if (!m_moveRoot)
        Engine::Debug::LogWarning(
            Engine::Format("[BookController] {0}: nothing to slide", gameObject()->name()));
    if (BookCoverHandler* cover = m_cover.get()) {
        cover->Reset(false);
        cover->gameObject()->SetActive(true);
    }
    // The base call wires the tabs and sets m_init; without it InitPage would run this Init again
    // each time.
    BookControllerBase::Init();
}

void BookController_Cover::ActiveBook(bool active) {
    if (Engine::PageCurlBook* book = m_book.get()) {
        book->SetInteractable(active);
        book->gameObject()->SetActive(active);
    }
}

// The callback also runs when there is no root to move, so a switch waiting on it can still
// finish. If the controller is destroyed during the slide, the coroutine ends without calling it.
Engine::Task<void> BookController_Cover::TweenMoveToContentPos(bool isTween, std::function<void()> callback) {
    Engine::Ref<BookController_Cover> self(this);
    if (Engine::Transform* root = m_moveRoot.get()) {
        if (isTween) {
            const Utilities::TweenParam& p = MoveParam(m_param, true);
            root->SetLocalPosition(m_coverClose);
            co_await Engine::PathTweens::DOLocalMove(root, m_coverOpen, p.Time)
                .SetEase(p.Curve)
                .SetDelay(p.Delay)
                .AwaitCompletion();
            if (!self) co_return;
        } else {
            root->SetLocalPosition(m_coverOpen);
        }
    }
    if (callback) callback();
}

Engine::Task<void> BookController_Cover::TweenMoveToCoverPos(bool isTween, std::function<void()> callback) {
    Engine::Ref<BookController_Cover> self(this);
    if (Engine::Transform* root = m_moveRoot.get()) {
        if (isTween) {
            const Utilities::TweenParam& p = MoveParam(m_param, false);
            root->SetLocalPosition(m_coverOpen);
            co_await Engine::PathTweens::DOLocalMove(root, m_coverClose, p.Time)
                .SetEase(p.Curve)
                .SetDelay(p.Delay)
                .AwaitCompletion();
            if (!self) co_return;
        } else {
            root->SetLocalPosition(m_coverClose);
        }
    }
    if (callback) callback();
}

void BookController_Cover::Opened(std::function<void()> done) {
    const int page = m_autoFlippingPageNumber;
    if (page == 0) {
        done();
        return;
    }
    PlaySound(m_soundAutoFlippingPage);
    Engine::Ref<BookController_Cover> self(this);
    // Clearing the number keeps the next opening from turning to the same page again. GotoPage
    // gets a copy, as finish is still needed below when the page is refused.
    auto finish = [self, done] {
        if (self) self->m_autoFlippingPageNumber = 0;
        done();
    };
    // A page the book refuses (outside 1 .. MaxPageNumber, or the one shown) would leave the
    // switch unfinished and the book locked for good: it ends the switch here instead.
    if (!GotoPage(page, true, finish)) finish();
}

Engine::Task<void> BookController_Cover::SwitchState(BookState state, bool isTween, bool isGotoFirstPage,
                                                     std::function<void()> soundCallback,
                                                     std::function<void()> completed) {
    Engine::Ref<BookController_Cover> self(this);
    // Asking for the state already held still runs the whole switch, only a frame later.
    if (m_state == state) {
        co_await Engine::NextFrame{};
        if (!self) co_return;
    }
    IsLock = true;
    // The lock and the state are settled before completed runs, so completed may start another
    // switch.
    auto done = [self, state, completed = std::move(completed)] {
        if (!self) return;
        self->IsLock = false;
        self->m_state = state;
        if (completed) completed();
    };
    if (soundCallback) soundCallback();
    BookCoverHandler* cover = m_cover.get();
    if (state == BookState::Cover) {
        Engine::Task<void> close = cover ? cover->Close(isTween,
                                                        [self] {
                                                            if (self) self->ActiveBook(false);
                                                        })
                                         : Engine::Task<void>::CompletedTask();
        Engine::Task<void> move = TweenMoveToCoverPos(isTween, done);
        // Closing goes back to the first page whatever isGotoFirstPage says, and so does a new
        // book, whose number is still -1. This path returns without awaiting the leaf or the
        // slide, so completed is what tells a caller that the slide has ended.
        if (CurrentPageNumber != 0) {
            GotoPage(0, isTween, {});
            co_return;
        }
        co_await close;
        co_await move;
        co_return;
    }
    // Closing hid the pages, so they are shown again before the leaf starts to turn.
    ActiveBook(true);
    Engine::Task<void> open = cover ? cover->Open(isTween, {}) : Engine::Task<void>::CompletedTask();
    Engine::Task<void> move = TweenMoveToContentPos(isTween, [self, done] {
        if (self) self->Opened(done);
    });
    if (CurrentPageNumber == 0 || !isGotoFirstPage) {
        co_await open;
        co_await move;
    } else {
        GotoPage(0, isTween, {});
    }
}

void BookController_Cover::Reflect(Engine::TypeBuilder<BookController_Cover>& t) {
    t.Base<BookControllerBase>();
    t.Field("m_moveRoot", &BookController_Cover::m_moveRoot);
    t.Field("m_cover", &BookController_Cover::m_cover);
    t.Field("m_coverPoint", &BookController_Cover::m_coverPoint);
}

}  // namespace Tarn::Controllers
