/*
 * Turns the static calls into cores that the TweenManager runs and handles that the caller keeps.
 * Value tweens go through Register; sequences do the same steps themselves because they return a
 * Sequence handle. ToAlpha and Float are float tweens with wrapped getters and setters. The kill,
 * query and ease calls keep no state here and pass straight to the manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/CorePool.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

namespace {
// The manager's list and the returned handle share one core, so it is copied into Add first and
// moved into the handle last.
Tween Register(std::shared_ptr<detail::TweenCore> core) {
    detail::TweenManager::Get().Add(core);
    return Tween(std::move(core));
}
}  // namespace

template <TweenValue T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Register(
        detail::MakeCore<detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// The template's body exists only in this source file, so each value type is instantiated here; a
// further type needs its own line or its callers fail to link.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tweens::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>,
                                      Quaternion, float);

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    auto alpha = [getter] { return getter().a; };
    // The whole colour is read again before each write, so changes made elsewhere to the other
    // channels during the tween survive. Each lambda owns its own copy of getter.
    auto apply = [getter, setter = std::move(setter)](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To<float>(alpha, std::move(apply), endAlpha, duration);
}

Tween Tweens::ToEuler(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                      Vector3 endEuler, float duration, RotateMode mode) {
    return Register(detail::MakeCore<detail::EulerTween>(std::move(getter), std::move(setter), endEuler,
                                                         duration, mode == RotateMode::Fast));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The value lives in the tween itself.
    auto value = std::make_shared<float>(from);
    // Startup reads the stored `from` as the start value. Float(2, 6, 1, f) thus has a change of
    // 4, and at eased progress 0.5 it stores 4 and then calls f(4).
    return To<float>([value] { return *value; },
                     [value, onUpdate = std::move(onUpdate)](float v) {
                         *value = v;
                         if (onUpdate) onUpdate(v);
                     },
                     to, duration);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The sequence moves no value: its one interval supplies the time that must pass before
    // completion.
    Sequence s = NewSequence();
    s.AppendInterval(delay).OnComplete(std::move(callback));
    s.SetUpdate(ignoreTimeScale);
    return s;
}

const Tween& Tweens::Empty() {
    static const Tween kEmpty;  // no core: nothing to reset between worlds
    return kEmpty;
}

Sequence Tweens::NewSequence() {
    auto core = detail::MakeCore<detail::SequenceCore>();
    detail::TweenManager::Get().Add(core);
    return Sequence(std::move(core));
}

int Tweens::KillKey(const void* key, bool complete) {
    // `all` is false here, which tells a null key apart from KillAll's null target.
    return detail::TweenManager::Get().Kill(key, complete, false);
}

bool Tweens::IsTweeningKey(const void* key, bool alsoCheckIfIsPlaying) {
    return detail::TweenManager::Get().IsTweening(key, alsoCheckIfIsPlaying);
}

int Tweens::KillAll(bool complete) {
    return detail::TweenManager::Get().Kill(nullptr, complete, true);
}

int Tweens::TotalActiveTweens() {
    return detail::TweenManager::Get().ActiveCount();
}

int Tweens::TotalPlayingTweens() {
    return detail::TweenManager::Get().PlayingCount();
}

Ease Tweens::DefaultEase() {
    return detail::TweenManager::Get().DefaultEase();
}

void Tweens::SetDefaultEase(Ease ease) {
    // Ease::Unset is not stored; the manager falls back to OutQuad.
    detail::TweenManager::Get().SetDefaultEase(ease);
}

}  // namespace Engine
