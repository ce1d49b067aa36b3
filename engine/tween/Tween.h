#pragma once
// A handle to a running tween (or sequence). Setters chain and may be called in the frame the
// tween was made; the tween starts moving in the next frame. Every call on an empty handle or a
// killed tween is ignored and reads as inactive, so a kept handle never reaches freed memory.
//
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f)
//       .SetEase(Ease::InOutSine).SetDelay(0.2f).OnComplete([&] { Hide(); });
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Color;
struct Quaternion;

// The value types a tween can carry.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

namespace detail {
class TweenCore;
class SequenceCore;
// The identity of a target: an engine object by its Object address, anything else by its own.
template <class T>
const void* TargetKey(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<const void*>(static_cast<const Object*>(target));
    else
        return static_cast<const void*>(target);
}
}  // namespace detail

// Thrown for a From value whose type is not the tweened value's type.
class TweenException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    // ---- state
    // Not killed (a completed tween is killed unless SetAutoKill(false)).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of the tween itself, delay excluded; infinity with infinite loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    const void* Target() const;
    bool IsNested() const;

    // ---- settings
    Tween& SetEase(Ease ease);
    // Back's overshoot or Elastic's amplitude and period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // The curve's value at the normalised time 0..1 is the progress.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops: -1 infinite; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // The end value is added to the start value.
    Tween& SetRelative(bool isRelative = true);
    // true: real time, not slowed or stopped by the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // false keeps a completed tween alive (for Goto) until it is killed.
    Tween& SetAutoKill(bool autoKillOnCompletion = true);
    // Tags the tween for Tweens::Kill / IsTweening. A tween tagged with an engine object is killed
    // silently before its next update once that object is destroyed.
    template <class T>
    Tween& SetTarget(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return SetTargetKey(detail::TargetKey(target), target ? target->State() : nullptr);
        else
            return SetTargetKey(detail::TargetKey(target), nullptr);
    }
    template <class T>
    Tween& SetTarget(const Ref<T>& target) {
        return SetTargetKey(detail::TargetKey(target.Raw()), target.StateRef());
    }
    // From the end value (relative: current + end) back to the current value, shown at once.
    Tween& From(bool isRelative = false);
    // From `from` (relative: current + from) to the end value. Throws TweenException when T is
    // not the tweened type (Euler rotations take a Vector3, alpha tweens a float).
    template <TweenValue T>
    Tween& From(T from, bool setImmediately = true, bool isRelative = false);

    // ---- callbacks (each replaces the previous one)
    Tween& OnStart(std::function<void()> callback);  // first move, after the delay
    Tween& OnPlay(std::function<void()> callback);   // starts or resumes playing, after the delay
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);  // each loop's end
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // ---- control (a tween inside a sequence is controlled by its sequence)
    // complete: first jump to the end, firing the completion callbacks.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    // To `seconds` of the tween (loops included, delay skipped); paused unless andPlay.
    void Goto(float seconds, bool andPlay = false);

    // Completes when the tween completes or is killed (at once when it already has). Cancelling
    // the token kills the tween and ends the task as canceled.
    Task<void> AwaitCompletion(CancellationToken token = {}) const;

    const std::shared_ptr<detail::TweenCore>& Core() const { return m_core; }
    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.m_core == b.m_core; }

protected:
    detail::TweenCore* Live() const;
    bool Controllable(const char* operation) const;
    Tween& SetTargetKey(const void* key, std::shared_ptr<ObjState> life);
    std::shared_ptr<detail::TweenCore> m_core;
};

// The free form of Tween::AwaitCompletion.
inline Task<void> AwaitCompletion(const Tween& tween, CancellationToken token = {}) {
    return tween.AwaitCompletion(token);
}

// Completes when every tween of the list has completed or been killed (at once for none).
Task<void> AwaitAll(const std::vector<Tween>& tweens, CancellationToken token = {});

}  // namespace Engine
