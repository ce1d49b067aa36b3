#pragma once
// The state machine under every tween and sequence: delay, loops, ease, callbacks, kill and the
// waiters of AwaitCompletion. Handles (Tween, Sequence) share ownership of a core; the manager
// keeps root cores alive while they run, a sequence its nested ones.
//
// Times: the full position runs over all loops (0 .. duration x loops), the loop position over
// the current loop. A root core is driven by Advance (the manager, once per frame); a nested one
// by its sequence through GotoForward / Seek with positions in its own time.
#include <cstdint>
#include <functional>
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

    // ---- settings
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: infinite
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool hasEaseParams = false;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0;
    std::shared_ptr<const AnimationCurve> curve;  // replaces ease when set
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool relative = false;
    const void* target = nullptr;
    std::shared_ptr<ObjState> targetLife;  // set when the target is an engine object

    // ---- state
    bool active = true;  // false once killed
    bool playing = true;
    bool startupDone = false;  // start and end values captured
    bool everMoved = false;    // advanced or sent somewhere at least once
    bool startFired = false;
    bool playFired = false;
    bool delayComplete = false;
    bool complete = false;
    float elapsedDelay = 0;
    double fullPosition = 0;
    double position = 0;
    int completedLoops = 0;
    int createdFrame = 0;
    SequenceCore* parent = nullptr;

    // After the state a frame reads, onUpdate first: a running tween's frame touches few lines.
    std::function<void()> onUpdate, onStart, onPlay, onStepComplete, onComplete, onKill;

    // Bumped whenever a core dies or moves into a sequence: the manager then tidies its list.
    static inline unsigned s_listChanges = 0;

    bool IsNested() const { return parent != nullptr; }
    bool IsSequence() const { return m_isSequence; }
    int EffectiveLoops() const;   // -1 for infinite
    double FullDuration() const;  // infinity for infinite loops
    bool TargetAlive() const { return !targetLife || targetLife->alive; }
    virtual bool TreeTargetsAlive() const { return TargetAlive(); }
    // The outermost sequence, or this core when it is not nested.
    const TweenCore* Root() const;

    // ---- driving
    // One frame of a root: delay, then forward by dt.
    void Advance(float dt);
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
    // The eased progress of a loop at normalised time t, mirrored on the way back of a yoyo.
    float Progress(int loopIndex, double loopPosition) const;
    void ResolveWaiters();
    void ResetPositionState();

private:
    struct Waiter {
        TaskCompletionSource<void> source;
        CancellationToken token;
        int registration = 0;
    };
    void CancelWaiter(const void* id);
    std::vector<Waiter> m_waiters;
    bool m_isSequence = false;
};

}  // namespace Engine::detail
