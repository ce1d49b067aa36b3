#pragma once
// The state machine under every tween and sequence: delay, loops, ease, callbacks, kill and the
// waiters of AwaitCompletion. Handles (Tween, Sequence) share ownership of a core; the manager
// keeps root cores alive while they run, a sequence its nested ones.
//
// Times: the full position runs over all loops (0 .. duration x loops), the loop position over
// the current loop. A root core is driven by Advance (the manager, once per frame); a nested one
// by its sequence through GotoForward / Seek with positions in its own time.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine::detail {

class SequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // A callback called in place, so a running tween's frame moves no callable. Inside its own
    // call the slot reads empty and does not run again; a callable assigned meanwhile replaces it
    // once the call returns (assigning nothing keeps it).
    class CallbackSlot {
    public:
        CallbackSlot& operator=(std::function<void()> fn) {
            if (!m_running)
                m_fn = std::move(fn);
            else if (m_next)
                *m_next = std::move(fn);
            else
                m_next = std::make_unique<std::function<void()>>(std::move(fn));
            return *this;
        }
        explicit operator bool() const { return !m_running && m_fn; }
        void Call() {
            if (m_running || !m_fn) return;
            m_running = true;
            struct Done {
                CallbackSlot& slot;
                ~Done() {
                    slot.m_running = false;
                    if (slot.m_next) [[unlikely]]
                        slot.TakeNext();
                }
            } done{*this};
            m_fn();
        }

    private:
        // Out of line: a running frame rarely reassigns its own callback.
        [[gnu::noinline]] void TakeNext() {
            std::unique_ptr<std::function<void()>> next = std::move(m_next);
            if (*next) m_fn = std::move(*next);
        }

        std::function<void()> m_fn;
        std::unique_ptr<std::function<void()>> m_next;  // assigned during the call
        bool m_running = false;
    };

    // The callbacks a tween rarely has, made on first use and kept for the core's life.
    struct Callbacks {
        std::function<void()> onStart, onPlay, onStepComplete, onComplete, onKill;
    };
    Callbacks& callbacks() { return rare(); }

    // Bumped whenever a core dies or moves into a sequence: the manager then tidies its list.
    static inline unsigned s_listChanges = 0;

    bool IsNested() const { return parent != nullptr; }
    bool IsSequence() const { return m_isSequence; }
    // A tween of a float (ValueTween<float>), whose plain frame the manager shows without a
    // virtual call.
    bool IsFloatValue() const { return m_isFloatValue; }
    int EffectiveLoops() const {  // -1 for infinite
        if (loops < 0) return duration > 0 && !IsNested() ? -1 : 1;
        return loops < 1 ? 1 : loops;
    }
    double FullDuration() const {  // infinity for infinite loops
        int n = EffectiveLoops();
        if (n < 0) return std::numeric_limits<double>::infinity();
        return static_cast<double>(duration) * n;
    }
    bool TargetAlive() const { return !targetLife || targetLife->alive; }
    virtual bool TreeTargetsAlive() const { return TargetAlive(); }
    // The outermost sequence, or this core when it is not nested.
    const TweenCore* Root() const;

    // ---- driving
    // One frame of a root: delay, then forward by dt.
    void Advance(float dt);
    // The same frame for a running tween that stays inside its loop (most frames of most tweens),
    // in one call; false, with nothing done, when the frame needs Advance.
    virtual bool StepRunning(float dt) {
        return StepInLoop(dt, [this](int loopIndex, float) { ApplyLoopPosition(loopIndex, position, true); });
    }
    // The frame of a core left plainly running (see plainRunning), in two halves: PlanPlain works
    // out the step without side effects (false: the step leaves the loop and needs the full
    // path), ShowPlain shows it.
    struct PlainStep {
        double fullPosition;
        double position;
        float eased;
    };
    bool PlanPlain(double dt, PlainStep& step) const {
        step.fullPosition = fullPosition + dt;
        if (!(step.fullPosition < m_span.stepBelow)) return false;
        step.position = std::max(step.fullPosition - m_span.start, 0.0);
        // Below 1 and not below 0 without a clamp: inside the loop the position stays short of
        // the duration by the time tolerance, far more than the product's rounding.
        float t = static_cast<float>(step.position * m_span.perSecond);
        step.eased = Easing::FunctionOf(ease)(t);
        return true;
    }
    // StepRunning with the planned step (the core is still plainly running, the step in its loop).
    virtual void ShowPlain(const PlainStep& step);
    // Whether the core's state lets the next frame take the plain path (only cores with a
    // ShowPlain say yes).
    virtual bool CanRunPlainly() { return false; }
    // Forward to a full position (clamped to the end), firing callbacks when asked.
    void GotoForward(double newFullPosition, bool callbacks);
    // To any full position; backwards moves fire no callbacks.
    void Seek(double newFullPosition, bool callbacks);
    // Skips the delay and runs to the end with every callback; nothing for infinite loops.
    void CompleteNow();
    // Marks the core dead: nested cores first, then OnKill, then the waiters resume.
    void KillNow();
    // Back to full position 0 with the start state applied (only once started).
    virtual void ResetToStart();
    // Drops every callable (breaks cycles through captured handles); used once the core is off
    // the manager's list, never from inside a callback.
    virtual void Release();

    // A task that completes when the core completes or is killed; cancelling the token kills the
    // core and ends the task as canceled.
    Task<void> AwaitCompletion(CancellationToken token);

    // Calls a callback slot so that the slot may be reassigned from inside the call.
    static void Invoke(std::function<void()>& slot);

protected:
    explicit TweenCore(bool isSequence);
    virtual void Startup() = 0;
    // Shows the given loop at a loop position (0 .. duration).
    virtual void ApplyLoopPosition(int loopIndex, double loopPosition, bool callbacks) = 0;
    // The loop wrapped to loopIndex.
    virtual void BeginLoop(int /*loopIndex*/) {}
    // Backward move; the default rewinds and goes forward silently.
    virtual void SeekBackward(double newFullPosition);
    void EnsureStarted(bool callbacks);
    // Frame deltas are floats: a sum of them may fall a hair short of a duration it should reach.
    static constexpr double kTimeTolerance = 1e-5;
    // StepRunning's body, showing the loop through `show(loopIndex, normalisedTime)`:
    // GotoForward's steps for a step that stays inside the current loop.
    template <class Show>
    bool StepInLoop(float dt, Show&& show) {
        // Bitwise, so the seven flags cost one branch instead of a chain of them.
        if (!(active & playing & !complete & delayComplete & startFired & playFired & startupDone))
            return false;
        const double newFullPosition = fullPosition + dt;
        const LoopSpan& span = CurrentLoopSpan();
        if (!(newFullPosition < span.stepBelow)) return false;
        everMoved = true;
        position = newFullPosition - span.start;
        if (position < 0) position = 0;
        // A product instead of Progress's quotient: the step's one long latency otherwise.
        show(completedLoops, static_cast<float>(position * span.perSecond));
        if (!active) return true;
        fullPosition = newFullPosition;
        onUpdate.Call();
        return true;
    }
    // The current loop's start and the full position a step must stay below to remain inside
    // it without ending the tween (GotoForward's tests, worked out once per loop).
    struct LoopSpan {
        double start = 0;
        double stepBelow = 0;
        double perSecond = 0;  // 1 / duration
        float duration = -1;
        int loop = -1;
        int loops = 0;
    };
    const LoopSpan& CurrentLoopSpan() {
        if (m_span.loop != completedLoops || m_span.loops != loops || m_span.duration != duration) [[unlikely]]
            UpdateLoopSpan();
        return m_span;
    }
    // The eased progress of a loop at normalised time t, mirrored on the way back of a yoyo.
    float Progress(int loopIndex, double loopPosition) const {
        return ProgressAt(loopIndex, duration > 0 ? static_cast<float>(loopPosition / duration) : 1.0f);
    }
    // The same at a normalised time already worked out.
    float ProgressAt(int loopIndex, float t) const {
        if (t > 1) t = 1;
        if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
        if (curve) return curve->Evaluate(t);
        if (hasEaseParams) return Easing::Evaluate(ease, t, overshootOrAmplitude, period);
        // The defaults of the two-argument form, without its extra call.
        if (ease < Ease::InElastic || ease > Ease::InOutElastic)
            return Easing::Evaluate(ease, t, Easing::kDefaultOvershoot, 0);
        return Easing::Evaluate(ease, t);
    }
    void ResolveWaiters();
    void ResetPositionState();
    // The part of CanRunPlainly every core shares: running inside a loop, as a root, with a
    // named ease at its default parameters.
    bool RunsPlainly() {
        if (!(active & playing & !complete & delayComplete & startFired & playFired & startupDone)) return false;
        if (parent || curve || hasEaseParams || loopType != LoopType::Restart || !(duration > 0)) return false;
        if (static_cast<size_t>(ease) >= Easing::kEaseCount) return false;
        CurrentLoopSpan();
        return true;
    }

private:
    void UpdateLoopSpan();
    struct Waiter {
        TaskCompletionSource<void> source;
        CancellationToken token;
        int registration = 0;
    };
    void CancelWaiter(const void* id);
    // What few tweens have: the rare callbacks and the waiters of AwaitCompletion.
    struct Rare : Callbacks {
        std::vector<Waiter> waiters;
    };
    Rare& rare() {
        if (!m_rare) m_rare = std::make_unique<Rare>();
        return *m_rare;
    }
    // Calls one of the rare callbacks, if the core has any.
    void InvokeRare(std::function<void()> Callbacks::*slot) {
        if (m_rare) Invoke((*m_rare).*slot);
    }

    // ---- fields. A plainly running core's frame reads only the block at the end, and a value
    // tween's setter and values follow it: the rest comes first, so that the frame's data of a
    // core lies on few cache lines.
public:
    SequenceCore* parent = nullptr;
    float duration = 0;
    int completedLoops = 0;
    int loops = 1;  // -1: infinite
    int createdFrame = 0;
    bool playing = true;
    bool startupDone = false;  // start and end values captured
    bool everMoved = false;    // advanced or sent somewhere at least once
    bool startFired = false;
    bool playFired = false;
    bool delayComplete = false;
    bool complete = false;
    bool hasEaseParams = false;
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool relative = false;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0;
    float delay = 0;
    float elapsedDelay = 0;
    const void* target = nullptr;
    std::shared_ptr<const AnimationCurve> curve;  // replaces ease when set

private:
    bool m_isSequence = false;
    std::unique_ptr<Rare> m_rare;

public:
    // ---- what the plain frame reads
    bool active = true;  // false once killed
    // Set by the manager after a frame that left the core running plainly (CanRunPlainly);
    // anything that changes the core from outside clears it (a handle, a kill, a sequence).
    bool plainRunning = false;
    bool ignoreTimeScale = false;
    Ease ease = Ease::Unset;

protected:
    bool m_isFloatValue = false;  // set by ValueTween<float> alone

public:
    double fullPosition = 0;
    double position = 0;

private:
    LoopSpan m_span;

public:
    std::shared_ptr<ObjState> targetLife;  // set when the target is an engine object
    CallbackSlot onUpdate;
};

}  // namespace Engine::detail
