#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/tween/SequenceCore.h"

namespace Engine::detail {

namespace {
// Frame deltas are floats: a sum of them may fall a hair short of a duration it should reach.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

TweenCore::TweenCore() : TweenCore(false) {}

TweenCore::TweenCore(bool isSequence) : createdFrame(Time::frameCount()), m_isSequence(isSequence) {}

TweenCore::~TweenCore() = default;

int TweenCore::EffectiveLoops() const {
    if (loops < 0) return duration > 0 && !IsNested() ? -1 : 1;
    return loops < 1 ? 1 : loops;
}

double TweenCore::FullDuration() const {
    int n = EffectiveLoops();
    if (n < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * n;
}

const TweenCore* TweenCore::Root() const {
    const TweenCore* c = this;
    while (c->parent) c = c->parent;
    return c;
}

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

void TweenCore::Advance(float dt) {
    if (!active || !playing || complete) return;
    if (delayComplete && startFired && playFired && startupDone) {
        // A running tween that stays inside its loop: GotoForward's steps for that case alone.
        const double newFullPosition = fullPosition + dt;
        const double loopStart = static_cast<double>(duration) * completedLoops;
        if (newFullPosition < loopStart + duration - kTimeTolerance &&
            !(newFullPosition > FullDuration() - kTimeTolerance)) {
            everMoved = true;
            position = newFullPosition - loopStart;
            if (position < 0) position = 0;
            ApplyLoopPosition(completedLoops, position, true);
            if (!active) return;
            fullPosition = newFullPosition;
            Invoke(onUpdate);
            return;
        }
    }
    double step = dt;
    if (!delayComplete) {
        elapsedDelay += dt;
        if (elapsedDelay + kTimeTolerance < delay) return;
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
    if (!startFired) {
        startFired = true;
        Invoke(onStart);
        if (!active) return;
    }
    if (!playFired && !IsNested()) {
        playFired = true;
        Invoke(onPlay);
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
        complete = true;
        if (!IsNested()) playing = false;
    }
    if (callbacks) {
        Invoke(onUpdate);
        for (int i = 0; i < steps && active; ++i) Invoke(onStepComplete);
        if (!active) return;
        if (done) Invoke(onComplete);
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

float TweenCore::Progress(int loopIndex, double loopPosition) const {
    float t = duration > 0 ? static_cast<float>(loopPosition / duration) : 1.0f;
    if (t > 1) t = 1;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    if (curve) return curve->Evaluate(t);
    if (hasEaseParams) return Easing::Evaluate(ease, t, overshootOrAmplitude, period);
    return Easing::Evaluate(ease, t);
}

void TweenCore::KillNow() {
    if (!active) return;
    active = false;
    playing = false;
    ++s_listChanges;
    if (m_isSequence) static_cast<SequenceCore*>(this)->KillNested();
    Invoke(onKill);
    ResolveWaiters();
}

void TweenCore::ResolveWaiters() {
    if (m_waiters.empty()) return;
    std::vector<Waiter> waiters = std::move(m_waiters);
    m_waiters.clear();
    for (auto& w : waiters) w.token.Unregister(w.registration);
    // After shutdown the awaiting frames are gone; nothing may resume them.
    if (World::Get().IsShutDown()) return;
    for (auto& w : waiters) w.source.TrySetResult();
}

void TweenCore::CancelWaiter(const void* id) {
    TaskCompletionSource<void> source;
    bool found = false;
    for (size_t i = 0; i < m_waiters.size(); ++i) {
        if (m_waiters[i].source.state.get() != id) continue;
        source = m_waiters[i].source;
        m_waiters.erase(m_waiters.begin() + static_cast<std::ptrdiff_t>(i));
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
    m_waiters.push_back(std::move(w));
    if (token.CanBeCanceled()) {
        std::weak_ptr<TweenCore> weak = weak_from_this();
        int registration = token.Register([weak, id] {
            if (auto core = weak.lock()) core->CancelWaiter(id);
        });
        for (auto& waiter : m_waiters)
            if (waiter.source.state.get() == id) waiter.registration = registration;
    }
    return task;
}

void TweenCore::Release() {
    onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    std::vector<Waiter> waiters = std::move(m_waiters);
    m_waiters.clear();
    for (auto& w : waiters) w.token.Unregister(w.registration);
}

}  // namespace Engine::detail
