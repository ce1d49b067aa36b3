// Routine and task schedulers and the awaitables' glue into them.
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
    auto h = routine.Release();
    h.promise().root = state.get();
    state->top = h;
    state->current = h;
    m_routines.push_back(state);
    ResumeRoutine(state);
    return Coroutine(state);
}

void World::ResumeRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->stopped || !state->current) return;
    MonoBehaviour* host = state->host.get();
    if (!host || !host->gameObject()->m_activeInHierarchy) {
        StopRoutine(state);
        return;
    }
    state->wait = WaitKind::None;
    state->running = true;
    auto keep = state;
    state->current.resume();
    state->running = false;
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
    for (auto& w : waiters)
        if (auto ws = w.lock())
            if (ws->wait == WaitKind::Coroutine && ws->waitingOn.lock() == state) ResumeRoutine(ws);
}

void World::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->stopped) return;
    state->stopped = true;
    if (!state->running) state->DestroyFrames();
}

void World::StopRoutinesOf(const MonoBehaviour* host) {
    size_t n = m_routines.size();
    for (size_t i = 0; i < n && i < m_routines.size(); ++i) {
        auto s = m_routines[i];
        if (s->host.Raw() == host) StopRoutine(s);
    }
}

void World::SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                           std::function<bool()> until) {
    root->current = h;
    root->wait = kind;
    root->queuedFrame = Time::s_frameCount;
    root->queuedInFrame = m_inEndOfFrame;
    if (kind == WaitKind::Seconds) root->resumeAt = Time::s_time + seconds;
    if (kind == WaitKind::SecondsRealtime) root->resumeAt = Time::s_unscaledTime + seconds;
    root->until = std::move(until);
}

void World::WaitForRoutine(RoutineState* root, std::coroutine_handle<> h,
                           const std::shared_ptr<RoutineState>& target) {
    root->current = h;
    root->wait = WaitKind::Coroutine;
    root->queuedFrame = Time::s_frameCount;
    root->waitingOn = target;
    // Find our own shared state to register as a waiter.
    for (auto& s : m_routines)
        if (s.get() == root) {
            target->waiters.push_back(s);
            break;
        }
}

void World::RunRoutines(bool endOfFrame) {
    const int frame = Time::s_frameCount;
    size_t n = m_routines.size();
    for (size_t i = 0; i < n && i < m_routines.size(); ++i) {
        std::shared_ptr<RoutineState> s = m_routines[i];
        if (s->done || s->stopped || s->running) continue;
        bool due = false;
        switch (s->wait) {
            case WaitKind::NextFrame:
                due = !endOfFrame && s->queuedFrame < frame;
                break;
            case WaitKind::EndOfFrame:
                due = endOfFrame && !(s->queuedInFrame && s->queuedFrame == frame);
                break;
            case WaitKind::Seconds:
                due = !endOfFrame && s->queuedFrame < frame && Time::s_time >= s->resumeAt;
                break;
            case WaitKind::SecondsRealtime:
                due = !endOfFrame && s->queuedFrame < frame && Time::s_unscaledTime >= s->resumeAt;
                break;
            case WaitKind::Until:
                if (!endOfFrame && s->queuedFrame < frame) {
                    try {
                        due = !s->until || s->until();
                    } catch (...) {
                        Debug::LogException(std::current_exception(), s->host.get());
                        StopRoutine(s);
                    }
                }
                break;
            default:
                break;
        }
        if (due) ResumeRoutine(s);
    }
    std::erase_if(m_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
}

// ---------------------------------------------------------------- tasks

void World::SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                        bool* canceledFlag, const void* token) {
    TaskWait w{h, kind, 0, Time::s_frameCount, m_inEndOfFrame, std::move(until), canceledFlag, nullptr};
    if (kind == WaitKind::Seconds) w.resumeAt = Time::s_time + seconds;
    if (kind == WaitKind::SecondsRealtime) w.resumeAt = Time::s_unscaledTime + seconds;
    if (token) w.token = std::make_shared<CancellationToken>(*static_cast<const CancellationToken*>(token));
    m_taskWaits.push_back(std::move(w));
}

void World::RunTasks(bool endOfFrame) {
    const int frame = Time::s_frameCount;
    size_t n = m_taskWaits.size();
    for (size_t i = 0; i < n && i < m_taskWaits.size(); ++i) {
        TaskWait& w = m_taskWaits[i];
        if (!w.handle) continue;
        bool canceled = w.token && static_cast<CancellationToken*>(w.token.get())->IsCancellationRequested();
        bool due = canceled;
        if (!due) {
            switch (w.kind) {
                case WaitKind::NextFrame:
                    due = !endOfFrame && w.queuedFrame < frame;
                    break;
                case WaitKind::EndOfFrame:
                    due = endOfFrame && !(w.queuedAtEndOfFrame && w.queuedFrame == frame);
                    break;
                case WaitKind::Seconds:
                    due = !endOfFrame && w.queuedFrame < frame && Time::s_time >= w.resumeAt;
                    break;
                case WaitKind::SecondsRealtime:
                    due = !endOfFrame && w.queuedFrame < frame && Time::s_unscaledTime >= w.resumeAt;
                    break;
                case WaitKind::Until:
                    if (!endOfFrame && w.queuedFrame < frame) {
                        try {
                            due = !w.until || w.until();
                        } catch (...) {
                            // The predicate's failure is the task's failure: resume it canceled.
                            Debug::LogException(std::current_exception());
                            due = canceled = true;
                        }
                    }
                    break;
                default:
                    break;
            }
        }
        if (!due) continue;
        auto h = std::exchange(w.handle, {});
        if (canceled && w.canceledFlag) *w.canceledFlag = true;
        h.resume();  // may append to m_taskWaits; `w` is not used past this point
    }
    std::erase_if(m_taskWaits, [](const TaskWait& w) { return !w.handle; });
}

// ---------------------------------------------------------------- awaitable glue

namespace detail {
void SuspendRoutine(RoutineState* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
                    std::function<bool()> until) {
    World::Get().SuspendRoutine(root, h, kind, seconds, std::move(until));
}
void SuspendTask(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
                 bool* canceledFlag, const void* token) {
    World::Get().SuspendTask(h, kind, seconds, std::move(until), canceledFlag, token);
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

void WaitCoroutine::await_suspend(Routine::Handle h) {
    World::Get().WaitForRoutine(h.promise().root, h, routine.State());
}

RoutineState::~RoutineState() {
    DestroyFrames();
}
void RoutineState::DestroyFrames() {
    if (top) {
        auto t = std::exchange(top, {});
        current = {};
        t.destroy();
    }
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    for (int i = 0; i < frames; ++i) co_await Yield(token);
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}
}  // namespace Engine
