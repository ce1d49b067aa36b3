/*
 * Moves one tween or sequence through its delay and loops, fires its callbacks and ends it.
 * Advance spends the delay, then hands the remaining time to GotoForward, which shows the loops
 * crossed, counts them and decides completion; Seek and CompleteNow end up there too. Starting and
 * showing are left to the virtual Startup and ApplyLoopPosition. Callbacks may kill the core
 * midway, so active is tested again after them. KillNow and completion both settle the tasks
 * handed out by AwaitCompletion.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/tween/SequenceCore.h"

namespace Engine::detail {

TweenCore::TweenCore() : TweenCore(false) {}

TweenCore::TweenCore(bool isSequence) : createdFrame(Time::frameCount()), m_isSequence(isSequence) {}

TweenCore::~TweenCore() = default;

const TweenCore* TweenCore::Root() const {
    const TweenCore* c = this;
    while (c->parent) c = c->parent;
    return c;
}

// Moves the callable out first, so that assigning the slot from inside cannot destroy the running
// function and a nested Invoke finds nothing to run. Restore works in a destructor, so the
// callable returns even when the call throws.
void TweenCore::Invoke(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    // Restore unless the call put another callable in the slot.
    struct Restore {
        std::function<void()>& slot;
        std::function<void()>& fn;
        ~Restore() {
            if (!slot) slot = std::move(fn);
        }
    } restore{slot, fn};
    fn();
}

// Refreshes the cached span that StepInLoop and PlanPlain test against. With duration 0.5, 2 loops
// and completedLoops 1: start 0.5, perSecond 2, and a step must stay below about 0.99999.
void TweenCore::UpdateLoopSpan() {
    m_span.loop = completedLoops;
    m_span.loops = loops;
    m_span.duration = duration;
    m_span.start = static_cast<double>(duration) * completedLoops;
    // A step happens only with a duration: the loop would have ended otherwise.
    m_span.perSecond = duration > 0 ? 1.0 / duration : 0;
    // Inside the loop: below its end, less the tolerance GotoForward allows.
    m_span.stepBelow = m_span.start + duration - kTimeTolerance;
    // The last loop (or one past a loop count lowered meanwhile) also stops at the full duration:
    // a step may reach no further than FullDuration() - kTimeTolerance, that value included.
    if (const int n = EffectiveLoops(); n >= 0 && completedLoops + 1 >= n)
        m_span.stepBelow = std::min(m_span.stepBelow,
                                    std::nextafter(FullDuration() - kTimeTolerance,
                                                   std::numeric_limits<double>::infinity()));
}

// Only cores that say CanRunPlainly come here, and they override it.
void TweenCore::ShowPlain(const PlainStep& /*step*/) {}

void TweenCore::Advance(float dt) {
    if (!active || !playing || complete) return;
    if (StepRunning(dt)) return;
    double step = dt;
    if (!delayComplete) {
        elapsedDelay += dt;
        if (elapsedDelay + kTimeTolerance < delay) return;
        // Time beyond the delay is kept: delay 0.5 and elapsedDelay 0.75 give a first step of
        // 0.25. The tolerance may end the delay a hair early, hence the clamp at 0.
        step = static_cast<double>(elapsedDelay) - delay;
        if (step < 0) step = 0;
        elapsedDelay = delay;
        delayComplete = true;
    }
    GotoForward(fullPosition + step, true);
}

void TweenCore::EnsureStarted(bool callbacks) {
    if (!startupDone) {
        Startup();
        startupDone = true;
    }
    everMoved = true;
    if (!callbacks) return;
    // A silent move leaves startFired and playFired unset, so onStart and onPlay can still fire on
    // a later move with callbacks.
    if (!startFired) {
        startFired = true;
        InvokeRare(&Callbacks::onStart);
        if (!active) return;
    }
    if (!playFired && !IsNested()) {
        playFired = true;
        InvokeRare(&Callbacks::onPlay);
    }
}

void TweenCore::GotoForward(double newFullPosition, bool callbacks) {
    if (!active) return;
    EnsureStarted(callbacks);
    if (!active || complete) return;
    int totalLoops = EffectiveLoops();
    double full = FullDuration();
    if (newFullPosition > full - kTimeTolerance) newFullPosition = full;
    int steps = 0;
    bool done = false;
    // With duration 0.5 and 3 loops, going from 0 to 1.25 shows loops 0 and 1 at 0.5, then loop 2
    // at 0.25, with steps 2. A zero duration still ends, since EffectiveLoops is then never
    // infinite.
    while (true) {
        int index = completedLoops;
        double loopStart = static_cast<double>(duration) * index;
        double loopEnd = loopStart + duration;
        if (newFullPosition < loopEnd - kTimeTolerance) {
            position = newFullPosition - loopStart;
            if (position < 0) position = 0;
            ApplyLoopPosition(index, position, callbacks);
            break;
        }
        position = duration;
        ApplyLoopPosition(index, duration, callbacks);
        if (!active) return;
        ++completedLoops;
        ++steps;
        if (totalLoops >= 0 && completedLoops >= totalLoops) {
            done = true;
            break;
        }
        BeginLoop(completedLoops);
        if (!active) return;
    }
    if (!active) return;
    fullPosition = newFullPosition;
    if (done) {
        // Set before the callbacks, so that a CompleteNow or GotoForward from inside one returns
        // early instead of finishing twice.
        complete = true;
        if (!IsNested()) playing = false;
    }
    if (callbacks) {
        onUpdate.Call();
        for (int i = 0; i < steps && active; ++i) InvokeRare(&Callbacks::onStepComplete);
        if (!active) return;
        if (done) InvokeRare(&Callbacks::onComplete);
    }
    if (!active || !done) return;
    if (!IsNested() && autoKill)
        KillNow();
    else
        ResolveWaiters();
}

void TweenCore::Seek(double newFullPosition, bool callbacks) {
    if (!active) return;
    if (newFullPosition < 0) newFullPosition = 0;
    if (!startupDone || newFullPosition >= fullPosition) {
        GotoForward(newFullPosition, callbacks);
        return;
    }
    SeekBackward(newFullPosition);
}

void TweenCore::SeekBackward(double newFullPosition) {
    // GotoForward only counts loops up and refuses a complete core, so the position state must be
    // cleared first.
    ResetToStart();
    GotoForward(newFullPosition, false);
}

void TweenCore::CompleteNow() {
    if (!active || complete || EffectiveLoops() < 0) return;
    delayComplete = true;
    elapsedDelay = delay;
    GotoForward(FullDuration(), true);
}

void TweenCore::ResetPositionState() {
    fullPosition = 0;
    position = 0;
    completedLoops = 0;
    complete = false;
}

void TweenCore::ResetToStart() {
    if (!startupDone) return;
    ResetPositionState();
    ApplyLoopPosition(0, 0, false);
}

void TweenCore::KillNow() {
    if (!active) return;
    // Cleared first: a KillNow reached again from onKill returns at once, so onKill fires once.
    active = false;
    playing = false;
    plainRunning = false;
    ++s_listChanges;
    if (m_isSequence) static_cast<SequenceCore*>(this)->KillNested();
    InvokeRare(&Callbacks::onKill);
    ResolveWaiters();
}

void TweenCore::ResolveWaiters() {
    if (!m_rare || m_rare->waiters.empty()) return;
    // Detached first, so that code resumed by TrySetResult can use this core without disturbing
    // the iteration.
    std::vector<Waiter> waiters = std::move(m_rare->waiters);
    m_rare->waiters.clear();
    for (auto& w : waiters) w.token.Unregister(w.registration);
    // After shutdown the awaiting frames are gone; nothing may resume them.
    if (World::Get().IsShutDown()) return;
    for (auto& w : waiters) w.source.TrySetResult();
}

void TweenCore::CancelWaiter(const void* id) {
    TaskCompletionSource<void> source;
    bool found = false;
    if (!m_rare) return;
    std::vector<Waiter>& list = m_rare->waiters;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].source.state.get() != id) continue;
        source = list[i].source;
        // Taken off the list before KillNow, whose ResolveWaiters would otherwise complete this
        // task as a success; other waiters do finish that way.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        found = true;
        break;
    }
    if (!found) return;
    KillNow();
    source.TrySetCanceled();
}

Task<void> TweenCore::AwaitCompletion(CancellationToken token) {
    if (!active || complete) return Task<void>::CompletedTask();
    Waiter w;
    w.token = token;
    Task<void> task = w.source.GetTask();
    const void* id = w.source.state.get();
    std::vector<Waiter>& list = rare().waiters;
    // Listed before registering, so that CancelWaiter finds it even if the token calls back within
    // Register; the loop below then matches no entry.
    list.push_back(std::move(w));
    if (token.CanBeCanceled()) {
        std::weak_ptr<TweenCore> weak = weak_from_this();
        int registration = token.Register([weak, id] {
            if (auto core = weak.lock()) core->CancelWaiter(id);
        });
        for (auto& waiter : list)
            if (waiter.source.state.get() == id) waiter.registration = registration;
    }
    return task;
}

void TweenCore::Release() {
    // While onUpdate is running, this empty assignment would only be queued and then ignored by
    // TakeNext, keeping the callable and its captures alive.
    onUpdate = nullptr;
    if (!m_rare) return;
    Rare& r = *m_rare;
    r.onStart = r.onPlay = r.onStepComplete = r.onComplete = r.onKill = nullptr;
    std::vector<Waiter> waiters = std::move(r.waiters);
    r.waiters.clear();
    for (auto& w : waiters) w.token.Unregister(w.registration);
}

}  // namespace Engine::detail
