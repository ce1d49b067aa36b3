#pragma once
// The tween library's entry points: tweens of any property through a getter and a setter,
// sequences, delayed calls, and the operations on every tween of a target.
//
//   Tween t = Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.5f)
//                 .SetTarget(this);
//   co_await t.AwaitCompletion();
//   Tweens::Kill(this);  // stops whatever still runs on this object
#include <functional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Tweens {
public:
    // From the getter's value when the tween starts to endValue over `duration` seconds
    // (0: at its first update). T is float, Vector2, Vector3, Vector4, Color or Quaternion.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    // Only the alpha of a colour; the other channels are read afresh at every step.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);
    // A rotation to Euler angles in degrees (the getter's rotation read as angles in [0, 360)).
    static Tween ToEuler(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                         Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    // A float from `from` to `to` handed to onUpdate at every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls back after `delay` seconds (game time unless ignoreTimeScale).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    static Sequence NewSequence();
    // One shared placeholder for an operation that has nothing to play: it reads as ended,
    // ignores setters and callbacks, and awaiting it completes at once.
    static const Tween& Empty();

    // Kills the tweens (not those inside sequences) tagged with target; complete: each first
    // jumps to its end. Returns how many.
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return KillKey(detail::TargetKey(target), complete);
    }
    template <class T>
    static int Kill(const Ref<T>& target, bool complete = false) {
        return KillKey(detail::TargetKey(target.Raw()), complete);
    }
    template <class T>
    static bool IsTweening(const T* target, bool alsoCheckIfIsPlaying = false) {
        return IsTweeningKey(detail::TargetKey(target), alsoCheckIfIsPlaying);
    }
    template <class T>
    static bool IsTweening(const Ref<T>& target, bool alsoCheckIfIsPlaying = false) {
        return IsTweeningKey(detail::TargetKey(target.Raw()), alsoCheckIfIsPlaying);
    }
    static int KillAll(bool complete = false);

    static int TotalActiveTweens();
    static int TotalPlayingTweens();
    // The ease of tweens that set none (OutQuad unless changed); sequences default to Linear.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

private:
    static int KillKey(const void* key, bool complete);
    static bool IsTweeningKey(const void* key, bool alsoCheckIfIsPlaying);
};

}  // namespace Engine
