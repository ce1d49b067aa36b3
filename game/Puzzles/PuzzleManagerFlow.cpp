// Entering and leaving puzzles, and the enter and leave transitions per puzzle type.
#include <exception>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/rx/Observable.h"
#include "game/Input/InputManager.h"
#include "game/Puzzles/Events/OnPuzzleExit.h"
#include "game/Puzzles/Events/OnPuzzlePend.h"
#include "game/Puzzles/PuzzleBase.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleRenderHandler.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/CameraManager.h"
#include "game/View/OverlayView.h"
#include "game/View/ViewManager.h"

namespace Tarn::Puzzles {

namespace {
// Null once the view manager is destroyed; callers test it, since a transition can still be
// running at shutdown.
ViewManager* Views() {
    return ViewManager::IsDestroyed() ? nullptr : ViewManager::I();
}
Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}

// Sets the manager's transition flag for its life: cleared on every path, failure included.
struct TransitionScope {
    // A reference into the manager, held in the coroutine's frame, so the manager must outlive the
    // transition.
    bool& flag;
    explicit TransitionScope(bool& f) : flag(f) { flag = true; }
    ~TransitionScope() { flag = false; }
};
}  // namespace

// Returns at once when no transition runs. Otherwise other tasks may act during the wait, which is
// why callers look the puzzle up again afterwards.
Engine::Task<void> PuzzleManager::WaitTransitionNotPreemption() {
    if (transitionNotPreemption()) co_return;
    auto free = [this] { return transitionNotPreemption(); };
    co_await Engine::WaitUntilTask(free);
}

// Example with A running and B entered: B goes on the back stack and through its transition, then
// A is unloaded, A's point returns and B's is hidden. The running key stays A until the transition
// is over.
Engine::Task<void> PuzzleManager::EnterPuzzle(std::string puzzleKey) {
    RecordCall("Enter " + puzzleKey);
    if (!GetPuzzle(puzzleKey)) {
        Engine::Debug::LogError("Puzzle : " + puzzleKey + " is not loaded, please call Load() first", this);
        co_return;
    }
    co_await WaitTransitionNotPreemption();
    Engine::Ref<PuzzleBase> puzzle(GetPuzzle(puzzleKey));
    if (!puzzle) co_return;  // unloaded while waiting
    bool wasRunning = isPuzzleRunning();
    // A copy, because Unload needs the old key after the transition.
    std::string replaced = m_runningPuzzleKey;
    // Checked after the wait, since another enter of the same key may have finished meanwhile.
    if (replaced == puzzleKey) {
        Engine::Debug::LogError("[ERROR] " + puzzleKey + " is repeat entered", this);
        co_return;
    }
    RegisterBack(puzzleKey);
    try {
        renderHandler().HandleRendering(puzzleKey, wasRunning, puzzle->puzzleTypeNew());
    } catch (...) {
        // A puzzle that cannot be shown must not stay the top of the back stack.
        UnregisterBack_Function(puzzleKey);
        throw;
    }
    // Raycasters stay off through the transition; HandlePuzzleFeature turns on the needed ones
    // once it has ended.
    DisableAllFeatures();
    puzzle->gameObject()->SetActive(true);
    puzzle->OnTransitionStart();
    puzzle->RaisePuzzleStateEvents();
    co_await TransitionEnterPuzzle(puzzleKey, puzzle);
    // The puzzle may have been destroyed during the transition, so the Ref is read again.
    if (PuzzleBase* p = puzzle.get()) p->OnTransitionEnd();
    HandlePuzzleFeature(puzzleKey);
    if (wasRunning) {
        Unload(replaced);
        // The replaced puzzle's point comes back, unless the new puzzle stands in for it too.
        const PuzzleInfo* oldInfo = GetInfo(replaced);
        const PuzzleInfo* newInfo = GetInfo(puzzleKey);
        // A's point was hidden when A entered. If both rows name the same point, it stays hidden
        // because B needs it so.
        if (oldInfo && !oldInfo->NPKey.empty() && !(newInfo && newInfo->NPKey == oldInfo->NPKey))
            SetActiveTargetNP(replaced, true);
    }
    m_runningPuzzleKey = puzzleKey;
    SetActiveTargetNP(puzzleKey, false);
}

Engine::Task<void> PuzzleManager::ExitPuzzle(std::string puzzleKey, bool isNextFullScreen,
                                             bool isNextPuzzle) {
    RecordCall("Exit " + puzzleKey);
    if (!GetPuzzle(puzzleKey)) co_return;
    DisableAllFeatures();
    co_await WaitTransitionNotPreemption();
    // In a chain the solved puzzle stays on screen and keeps the running key. The next EnterPuzzle
    // then sees a running puzzle, replaces it and unloads it after its own transition.
    bool isChain = isNextFullScreen && isNextPuzzle;
    Engine::Ref<PuzzleBase> puzzle(GetPuzzle(puzzleKey));
    if (puzzle) {
        // Awaited before the event is raised, so OnPuzzleExit goes out when the puzzle has
        // finished its completion.
        co_await puzzle->OnCompleted();
        Utilities::DomainEvents::Raise(OnPuzzleExit{puzzleKey});
        if (isNextFullScreen)
            UnregisterBack_Function(puzzleKey);
        else
            UnregisterBack(puzzleKey);
        if (!isChain) {
            // When a full-screen action that is not a puzzle follows, the second argument is true
            // and a Normal puzzle stays until that action's view transition ends or the wait limit
            // passes.
            co_await HidePuzzle(puzzleKey, isNextFullScreen);
            UnloadIfNoEntry(puzzleKey);
        }
    }
    // Also reached when the instance vanished during the wait, so the manager does not go on
    // reporting it as running.
    if (!isChain) m_runningPuzzleKey.clear();
}

void PuzzleManager::PendPuzzle(std::string_view puzzleKey) {
    RecordCall("Pend " + std::string(puzzleKey));
    // The key is copied into a string because the task can outlive the text the caller's view
    // points to.
    PendPuzzleAsync(std::string(puzzleKey)).Forget();
}

Engine::Task<void> PuzzleManager::PendPuzzleAsync(std::string puzzleKey) {
    if (!GetPuzzle(puzzleKey)) co_return;
    // Taken off the back stack before the wait, so back navigation cannot reach a puzzle that is
    // already leaving.
    UnregisterBack(puzzleKey);
    DisableAllFeatures();
    co_await WaitTransitionNotPreemption();
    Engine::Ref<PuzzleBase> puzzle(GetPuzzle(puzzleKey));
    if (!puzzle) {
        m_runningPuzzleKey.clear();
        co_return;
    }
    puzzle->OnPend();
    Utilities::DomainEvents::Raise(OnPuzzlePend{puzzleKey});
    // Unlike ExitPuzzle, nothing is unloaded here: the instance stays, inactive, and can be
    // entered again without a new load.
    co_await HidePuzzle(puzzleKey, false);
    m_runningPuzzleKey.clear();
}

Engine::Task<void> PuzzleManager::HidePuzzle(std::string puzzleKey, bool waitAnyway) {
    // The point returns before the leave transition starts, and even when the puzzle has no
    // instance.
    SetActiveTargetNP(puzzleKey, true);
    Engine::Ref<PuzzleBase> puzzle(GetPuzzle(puzzleKey));
    if (!puzzle) co_return;
    co_await TransitionLeavePuzzle(puzzleKey, puzzle, waitAnyway);
    // Deactivated after the transition, so the puzzle stays active while it leaves.
    if (PuzzleBase* p = puzzle.get()) p->gameObject()->SetActive(false);
}

Engine::Task<void> PuzzleManager::TransitionEnterPuzzle(std::string puzzleKey,
                                                        Engine::Ref<PuzzleBase> puzzle) {
    TransitionScope scope(m_isTransitionRunning);
    PuzzleBase* p = puzzle.get();
    if (!p) co_return;
    PuzzleRenderHandler& render = renderHandler();
    switch (p->puzzleTypeNew()) {
        case PuzzleType::Normal: {
            co_await render.DoCanvasFade(0, 1, 0);
            ViewManager* views = Views();
            if (!views || !m_view) {
                Engine::Debug::LogError("[PuzzleManager] " + puzzleKey + ": no puzzle view to show it in",
                                        this);
                // Leaves the switch without throwing, so EnterPuzzle still finishes and the puzzle
                // becomes the running one.
                break;
            }
            co_await views->TransitionTo(m_view.get());
            break;
        }
        case PuzzleType::No_Background:
            // The lock and the focus taken here are given back in the No_Background case of
            // TransitionLeavePuzzle; a change to one side needs the same change on the other.
            if (Inputs::InputManager* input = Input()) input->AddLock(k_uiPuzzleLock());
            if (m_popupView) m_popupView->JoinFocus();
            co_await render.DoCanvasFade(0, 1, 0);
            break;
        case PuzzleType::UI_Puzzle:
            if (m_popupView) m_popupView->SetVisible(true);
            break;
        case PuzzleType::Photography:
            break;
    }
}

// Takes the key by reference, so the caller must keep the string alive until the task ends, as
// TransitionLeavePuzzle does by awaiting it.
Engine::Task<void> PuzzleManager::WaitForNextViewTransition(const std::string& puzzleKey) {
    ViewManager* views = Views();
    if (!views) co_return;
    // A bounded wait: when the action that follows never transitions (a cinema that fails to
    // load, a content error), later enters, exits and pends must not wait forever.
    auto ended = std::make_shared<bool>(false);
    Engine::Rx::Subscription sub =
        views->transitionEnd().First().Subscribe([ended](const Engine::Ref<View>&) { *ended = true; });
    // Unscaled time keeps running when the game's time scale is 0, so a pause cannot stretch the
    // wait. Entered at 100.0, it gives up at 105.0.
    const double giveUpAt = Engine::Time::unscaledTimeAsDouble() + kExitTransitionWaitLimit;
    auto done = [ended, giveUpAt] { return *ended || Engine::Time::unscaledTimeAsDouble() >= giveUpAt; };
    co_await Engine::WaitUntilTask(done);
    // After a timeout the subscription is still waiting for its first event, so it is ended by
    // hand.
    sub.Dispose();
    if (!*ended)
        Engine::Debug::LogWarning(
            Engine::Format("[PuzzleManager] {0}: no view transition ended within {1} s of the "
                           "exit; the puzzle leaves without it",
                           puzzleKey, kExitTransitionWaitLimit),
            this);
}

Engine::Task<void> PuzzleManager::TransitionLeavePuzzle(std::string puzzleKey, Engine::Ref<PuzzleBase> puzzle,
                                                        bool waitAnyway) {
    TransitionScope scope(m_isTransitionRunning);
    PuzzleBase* p = puzzle.get();
    if (!p) co_return;
    PuzzleType type = p->puzzleTypeNew();
    switch (type) {
        case PuzzleType::Normal: {
            // Gives the action that follows a chance to start its view transition before the test
            // below asks whether one is playing.
            co_await Engine::Yield();
            ViewManager* views = Views();
            // A pend passes waitAnyway as false, so it waits here only if a view transition is
            // already playing.
            if (views && (views->isTransitionPlaying() || waitAnyway))
                co_await WaitForNextViewTransition(puzzleKey);
            break;
        }
        case PuzzleType::No_Background: {
            co_await renderHandler().DoCanvasFade(1, 0, 0);
            if (m_popupView) m_popupView->LeaveFocus();
            // Released after the fade, so clicks, drags and motion stay locked until the canvas
            // has faded out.
            if (Inputs::InputManager* input = Input()) input->RemoveLock(k_uiPuzzleLock());
            ViewManager* views = Views();
            if (CameraManager* cameras = views ? views->camManager() : nullptr)
                co_await cameras->ResetFOV_Anim();
            break;
        }
        case PuzzleType::UI_Puzzle:
            if (m_popupView) m_popupView->SetVisible(false);
            break;
        case PuzzleType::Photography:
            break;
    }
}

}  // namespace Tarn::Puzzles
