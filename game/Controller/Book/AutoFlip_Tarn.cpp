/*
 * Turns a book's papers one after another until the target paper is reached. StartFlipping records
 * target, direction and callbacks and locks the book against input; Update starts a turn each time
 * the countdown runs out, and on arrival restores the input state, disables the component and
 * calls the completion callback. FlipRightPage and FlipLeftPage turn a single paper.
 */
#include "game/Controller/Book/AutoFlip_Tarn.h"

#include <cstdlib>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"

namespace {
const Engine::RegisterComponent<AutoFlip_Tarn> kAutoFlip_TarnComponent;
}  // namespace

void AutoFlip_Tarn::Init() {
    if (m_isInit) return;
    m_isInit = true;
    ControledBook = GetComponent<Engine::PageCurlBook>();
}

int AutoFlip_Tarn::Papers() const {
    Engine::PageCurlBook* book = ControledBook.get();
    return book ? static_cast<int>(book->papers().size()) : 0;
}

void AutoFlip_Tarn::StartFlipping(int target, std::function<void()> finalPage,
                                  std::function<void()> complete) {
    Init();
    FinalPageEvent = std::move(finalPage);
    CompleteEvent = std::move(complete);
    Engine::PageCurlBook* book = ControledBook.get();
    // Without a book the target counts as reached, so the run completes at once.
    const int current = book ? book->currentPaper() : target;
    if (book) {
        isBookInteractable = book->interactable();
        book->SetInteractable(false);
    }
    elapsedTime = 0;
    nextPageCountDown = 0;
    targetPaper = target;
    if (current < target)
        Mode = 0;
    else if (current > target)
        Mode = 1;
    m_filpCurrentPapers = 0;
    // From paper 2 to 5 this is 3 turns in Mode 0; from 5 to 2, 3 turns in Mode 1.
    m_filpTotalPapers = std::abs(current - target);
    flippingStarted = target != current;
    if (!flippingStarted) {
        if (book) book->SetInteractable(isBookInteractable);
        FinalPageEvent = nullptr;
        auto done = std::move(CompleteEvent);
        CompleteEvent = nullptr;
        if (done) done();
    }
}

void AutoFlip_Tarn::Update() {
    if (!flippingStarted) return;
    const float dt = Engine::Time::deltaTime();
    elapsedTime += dt;
    Engine::PageCurlBook* book = ControledBook.get();
    // The countdown starts at 0 and drops below it at the end of the first Update, so the first
    // turn begins on the second.
    if (nextPageCountDown < 0) {
        const int current = book ? book->currentPaper() : targetPaper;
        const bool shortOfTarget = Mode == 0 ? current < targetPaper : current > targetPaper;
        if (shortOfTarget && book) {
            // The curve is read from 0 to 1 over the run: 5 papers give 0, 0.25, 0.5, 0.75 and 1.
            // A single paper would divide by zero, so it takes PageFilpTime unscaled.
            const float turn = m_filpTotalPapers == 1
                                   ? PageFilpTime
                                   : m_curve.Evaluate(static_cast<float>(m_filpCurrentPapers) /
                                                      static_cast<float>(m_filpTotalPapers - 1)) *
                                         PageFilpTime;
            isPageFlipping = true;
            // A checked reference, since the turn may end after this component is gone.
            Engine::Ref<AutoFlip_Tarn> self(this);
            book->TurnPage(
                turn,
                Mode == 0 ? Engine::PageCurlDirection::RightToLeft : Engine::PageCurlDirection::LeftToRight,
                [self] {
                    if (self) self->isPageFlipping = false;
                });
            nextPageCountDown = turn + dt;
            ++m_filpCurrentPapers;
            // Called as the last turn starts, not when it ends.
            if (m_filpCurrentPapers == m_filpTotalPapers && FinalPageEvent) {
                auto last = std::move(FinalPageEvent);
                FinalPageEvent = nullptr;
                last();
            }
        } else {
            flippingStarted = false;
            if (book) book->SetInteractable(isBookInteractable);
            SetEnabled(false);
            // Moved out and cleared before the call, so a callback that starts a new run keeps its
            // own callbacks.
            auto done = std::move(CompleteEvent);
            CompleteEvent = nullptr;
            if (done) done();
        }
    }
    if (flippingStarted) nextPageCountDown -= dt;
}

void AutoFlip_Tarn::FlipRightPage() {
    Engine::PageCurlBook* book = ControledBook.get();
    if (!book || isPageFlipping || book->isTurning()) return;
    // With every paper already turned, none is left on the right.
    if (book->currentPaper() >= Papers()) return;
    book->TurnPage(PageFilpTime, Engine::PageCurlDirection::RightToLeft, {});
}

void AutoFlip_Tarn::FlipLeftPage() {
    Engine::PageCurlBook* book = ControledBook.get();
    if (!book || isPageFlipping || book->isTurning()) return;
    if (book->currentPaper() <= 0) return;
    book->TurnPage(PageFilpTime, Engine::PageCurlDirection::LeftToRight, {});
}

void AutoFlip_Tarn::Reflect(Engine::TypeBuilder<AutoFlip_Tarn>& t) {
    t.Field("m_curve", &AutoFlip_Tarn::m_curve);
    t.Field("PageFilpTime", &AutoFlip_Tarn::PageFilpTime);
}
