#pragma once
// The loop waits of tasks, each with an optional token. Cancellation is seen by the scheduler at
// its next pass and resumes the task with OperationCanceledException.
#include <coroutine>
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Park.h"

namespace Engine {

struct TaskWaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    CancellationToken token;
    bool canceled = false;
    bool await_ready() const {
        if (token.IsCancellationRequested()) return false;
        return kind == WaitKind::Until && until && until();
    }
    void await_suspend(std::coroutine_handle<> h) {
        detail::SuspendTask(h, kind, seconds, until, &canceled, token.CanBeCanceled() ? &token : nullptr);
    }
    void await_resume() const {
        if (canceled) throw OperationCanceledException();
    }
};

// Seconds of game time (or of real time with ignoreTimeScale); never completes in the same frame.
inline TaskWaitAwaiter Delay(float seconds, bool ignoreTimeScale = false, CancellationToken token = {}) {
    return TaskWaitAwaiter{
        ignoreTimeScale ? WaitKind::SecondsRealtime : WaitKind::Seconds, seconds, {}, token};
}
// Resumes in the next frame.
inline TaskWaitAwaiter Yield(CancellationToken token = {}) {
    return TaskWaitAwaiter{WaitKind::NextFrame, 0, {}, token};
}
// Resumes at the end of the current frame.
inline TaskWaitAwaiter WaitForEndOfFrame(CancellationToken token = {}) {
    return TaskWaitAwaiter{WaitKind::EndOfFrame, 0, {}, token};
}
// Resumes once the predicate holds, checked once per frame from the next frame on; a predicate
// that already holds completes at once.
inline TaskWaitAwaiter WaitUntilTask(std::function<bool()> predicate, CancellationToken token = {}) {
    return TaskWaitAwaiter{WaitKind::Until, 0, std::move(predicate), token};
}

}  // namespace Engine
