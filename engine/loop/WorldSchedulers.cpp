// Routine and task schedulers and the awaitables' glue into them. Both park their waits as a
// DueTime and resume what is due in two passes a frame (after Update, at the end of the frame).
#include <algorithm>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldGuard.h"

namespace Engine {

// ---------------------------------------------------------------- routines

Coroutine World::StartRoutine(MonoBehaviour* host, Routine routine) {
    if (!routine) return {};
    if (!host->gameObject()->m_activeInHierarchy) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                            host->gameObject()->name() + "' is inactive!",
                        host);
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->host = Ref<MonoBehaviour>(host);
    // From here the state owns the frame, and DestroyFrames frees it; the promise gets only a raw
    // pointer back.
    auto h = routine.Release();
    h.promise().root = state.get();
    state->top = h;
    state->current = h;
    // Listed before the first resume, because WaitForRoutine searches m_routines for the shared
    // state. The routine then runs to its first wait, so it may already be finished when the
    // Coroutine is returned.
    m_routines.push_back(state);
    ResumeRoutine(state);
    return Coroutine(state);
}

void World::ResumeRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->stopped || !state->current) return;
    MonoBehaviour* host = state->host.get();
    // A routine whose host is gone or inactive ends here; it isn't paused.
    if (!host || !host->gameObject()->m_activeInHierarchy) {
        StopRoutine(state);
        return;
    }
    // The old wait is cleared before the resume, since the routine parks its next one while it
    // runs.
    state->due.kind = WaitKind::None;
    state->due.until = nullptr;
    state->running = true;
    auto keep = state;
    state->current.resume();
    state->running = false;
    // A routine that stops itself can't free the frame it is running in: StopRoutine only sets the
    // flag, and the frames go here.
    if (state->stopped) {
        state->DestroyFrames();
        return;
    }
    if (state->done) FinishRoutine(state);
}

void World::FinishRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->error) {
        auto err = state->error;
        state->error = nullptr;
        Debug::LogException(err, state->host.get());
    }
    state->DestroyFrames();
    auto waiters = std::move(state->waiters);
    // The waiters resume inside this call. One that has since parked on something else is passed
    // over by the check on kind and waitingOn.
    for (auto& w : waiters)
        if (auto ws = w.lock())
            if (ws->due.kind == WaitKind::Coroutine && ws->waitingOn.lock() == state) ResumeRoutine(ws);
}

void World::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->stopped) return;
    state->stopped = true;
    if (!state->running) state->DestroyFrames();
    // Its waiters go on as when it ends, at the scheduler's next pass rather than inside the stop.
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    for (auto& w : waiters)
        if (auto ws = w.lock())
            if (ws->due.kind == WaitKind::Coroutine && ws->waitingOn.lock() == state) {
                ws->due = DueTime::Park(WaitKind::NextPass, 0, {}, m_inEndOfFrame);
                ws->waitingOn.reset();
            }
}

void World::StopRoutinesOf(const MonoBehaviour* host) {
    // Routines started meanwhile lie past n and are left alone; the size test covers a list that
    // shrinks.
    size_t n = m_routines.size();
    for (size_t i = 0; i < n && i < m_routines.size(); ++i) {
        auto s = m_routines[i];
        if (s->host.Raw() == host) StopRoutine(s);
    }
}

void World::SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                           std::function<bool()> until) {
    // The handle to resume may belong to a frame nested below top, so ResumeRoutine goes on from
    // current.
    root->current = h;
    root->due = DueTime::Park(kind, seconds, std::move(until), m_inEndOfFrame);
}

void World::WaitForRoutine(RoutineState* root, std::coroutine_handle<> h,
                           const std::shared_ptr<RoutineState>& target) {
    root->current = h;
    root->due = DueTime::Park(WaitKind::Coroutine, 0, {}, m_inEndOfFrame);
    // The link is kept both ways: target wakes its waiters, and waitingOn lets it check that they
    // still wait for it.
    root->waitingOn = target;
    // Find our own shared state to register as a waiter.
    for (auto& s : m_routines)
        if (s.get() == root) {
            target->waiters.push_back(s);
            break;
        }
}

void World::RunRoutines(bool endOfFrame) {
    // Routines started in this pass have had their first run in StartRoutine and are first checked
    // in the following pass.
    size_t n = m_routines.size();
    for (size_t i = 0; i < n && i < m_routines.size(); ++i) {
        std::shared_ptr<RoutineState> s = m_routines[i];
        if (s->done || s->stopped || s->running) continue;
        bool due = false;
        try {
            // IsDue may call the routine's own predicate, so a throw ends that routine alone and
            // the pass goes on.
            due = s->due.IsDue(endOfFrame);
        } catch (...) {
            Debug::LogException(std::current_exception(), s->host.get());
            StopRoutine(s);
        }
        if (due) ResumeRoutine(s);
    }
    std::erase_if(m_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
}

// ---------------------------------------------------------------- tasks

void World::SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                        bool* canceledFlag, const CancellationToken* token) {
    // The flag may be null; otherwise it has to outlive the wait, since RunTasks writes through it
    // just before the resume.
    m_taskWaits.push_back(TaskWait{h, DueTime::Park(kind, seconds, std::move(until), m_inEndOfFrame),
                                   canceledFlag, token ? *token : CancellationToken()});
}

void World::ForgetTaskWait(std::coroutine_handle<> h) {
    // Blanks the entry instead of erasing it, as RunTasks may be in the middle of its walk; the
    // sweep at its end removes it.
    for (auto& w : m_taskWaits)
        if (w.handle == h) w.handle = {};
}

void World::RunTasks(bool endOfFrame) {
    size_t n = m_taskWaits.size();
    for (size_t i = 0; i < n && i < m_taskWaits.size(); ++i) {
        TaskWait& w = m_taskWaits[i];
        if (!w.handle) continue;
        // Cancellation makes a wait due at once, and its predicate isn't called.
        bool canceled = w.token.IsCancellationRequested();
        bool due = canceled;
        if (!due) {
            try {
                due = w.due.IsDue(endOfFrame);
            } catch (...) {
                // The predicate's failure is the task's failure: resume it canceled.
                Debug::LogException(std::current_exception());
                due = canceled = true;
            }
        }
        if (!due) continue;
        // Emptied before the resume, so the entry is spent and can't be resumed twice.
        auto h = std::exchange(w.handle, {});
        if (canceled && w.canceledFlag) *w.canceledFlag = true;
        h.resume();  // may append to m_taskWaits; `w` is not used past this point
    }
    std::erase_if(m_taskWaits, [](const TaskWait& w) { return !w.handle; });
}

void World::ResetSchedulers() {
    // Frames are destroyed without running on; their destructors may park waiters (dropped
    // completion sources), so the waits are cleared again at the end.
    m_taskWaits.clear();
    // Moved aside, so that destructors which reach the world find an empty list.
    auto routines = std::move(m_routines);
    m_routines.clear();
    for (auto& s : routines) {
        // Marked first, so that an attempt to resume or stop it from a destructor returns at once.
        s->stopped = true;
        s->DestroyFrames();
    }
    // The loop over task frames starts from the first one each time, as destroying one may destroy
    // others; it relies on a destroyed frame leaving m_taskFrames.
    routines.clear();
    while (!m_taskFrames.empty()) std::coroutine_handle<>::from_address(*m_taskFrames.begin()).destroy();
    m_taskWaits.clear();
}

// ---------------------------------------------------------------- awaitable glue

namespace detail {
void SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                    std::function<bool()> until) {
    World::Get().SuspendRoutine(root, h, kind, seconds, std::move(until));
}
void WaitForRoutine(RoutineState* root, std::coroutine_handle<> h,
                    const std::shared_ptr<RoutineState>& target) {
    World::Get().WaitForRoutine(root, h, target);
}
void SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                 bool* canceledFlag, const CancellationToken* token) {
    World::Get().SuspendTask(h, kind, seconds, std::move(until), canceledFlag, token);
}
void ResumeAtNextPass(std::coroutine_handle<> h) {
    // Without a flag or a token this wait can't be canceled, only forgotten.
    World::Get().SuspendTask(h, WaitKind::NextPass, 0, {}, nullptr, nullptr);
}
void ForgetTaskWait(std::coroutine_handle<> h) {
    World::Get().ForgetTaskWait(h);
}
void LogUnobserved(std::exception_ptr e) {
    Debug::LogException(e);
}
void TrackTaskFrame(void* frame) {
    World::Get().TrackTaskFrame(frame);
}
void UntrackTaskFrame(void* frame) {
    World::Get().UntrackTaskFrame(frame);
}
}  // namespace detail

RoutineState::~RoutineState() {
    DestroyFrames();
}
void RoutineState::DestroyFrames() {
    // Both handles are cleared before the destroy, so a call that comes back here from a
    // destructor, or a later one from ~RoutineState, finds nothing to free.
    if (top) {
        auto t = std::exchange(top, {});
        current = {};
        t.destroy();
    }
}

}  // namespace Engine
