/*
 * Implements the handle over a shared TweenCore, so a change made through one copy is seen through
 * the others. Setters and controls go through Live and do nothing on an empty or killed tween;
 * queries read the core directly. Controls that move, stop or end playback also pass Controllable,
 * which turns away nested tweens. Those that can run callbacks hold their own reference to the
 * core until they finish.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

detail::TweenCore* Tween::Live() const {
    if (!m_core || !m_core->active) return nullptr;
    // Whatever the caller changes, the manager's next frame looks at the core afresh.
    m_core->plainRunning = false;
    return m_core.get();
}

// A dead handle is refused quietly, a nested tween with a warning that names the operation. The
// callers may use m_core unchecked after a true result.
bool Tween::Controllable(const char* operation) const {
    detail::TweenCore* core = Live();
    if (!core) return false;
    if (core->IsNested()) {
        Debug::LogWarning(std::string("[Tween] ") + operation +
                          " ignored: a tween inside a sequence is controlled by its sequence.");
        return false;
    }
    return true;
}

// The queries read the core without Live(), which is for changing it.
bool Tween::IsActive() const {
    return m_core && m_core->active;
}

bool Tween::IsPlaying() const {
    if (!IsActive() || m_core->complete) return false;
    const detail::TweenCore* core = m_core.get();
    // A nested tween moves only when its sequence does, so the flag is read from the root.
    return core->Root()->playing;
}

bool Tween::IsComplete() const {
    return m_core && m_core->complete;
}

float Tween::Duration(bool includeLoops) const {
    if (!m_core) return 0;
    return includeLoops ? static_cast<float>(m_core->FullDuration()) : m_core->duration;
}

float Tween::Elapsed(bool includeLoops) const {
    if (!m_core) return 0;
    // Across three loops of 1 s, 2.5 s in, the full position is 2.5 and the position within the
    // loop 0.5.
    return static_cast<float>(includeLoops ? m_core->fullPosition : m_core->position);
}

float Tween::Delay() const {
    return m_core ? m_core->delay : 0;
}

int Tween::Loops() const {
    return m_core ? m_core->EffectiveLoops() : 0;
}

int Tween::CompletedLoops() const {
    return m_core ? m_core->completedLoops : 0;
}

const void* Tween::Target() const {
    return m_core ? m_core->target : nullptr;
}

bool Tween::IsNested() const {
    return m_core && m_core->IsNested();
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* core = Live()) {
        // Unset is resolved here and now, so a later change of the default leaves this tween as it
        // is.
        core->ease = ease == Ease::Unset ? detail::TweenManager::Get().DefaultEase() : ease;
        core->hasEaseParams = false;
        // A curve set earlier would otherwise linger beside the newly chosen ease.
        core->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto* core = Live()) {
        // Must come first, because the plain overload clears hasEaseParams.
        SetEase(ease);
        core->hasEaseParams = true;
        core->overshootOrAmplitude = overshootOrAmplitude;
        core->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // The tween gets its own copy, so the caller may change or destroy the curve afterwards.
    if (auto* core = Live()) core->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto* core = Live();
    // Refused once nested, because joining a sequence has already turned the delay into a place on
    // the timeline. Negative and NaN values become 0.
    if (core && !core->everMoved && !core->IsNested()) core->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (auto* core = Live()) {
        // Any negative count means endless and is stored as -1, while 0 counts as 1. Inside a
        // sequence endless becomes 1, since an item there needs a finite end: -5 gives -1 on a
        // free tween and 1 on a nested one.
        if (loops < 0) loops = -1;
        if (loops == 0) loops = 1;
        if (core->IsNested() && loops < 0) loops = 1;
        core->loops = loops;
        core->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetRelative(bool isRelative) {
    auto* core = Live();
    // Ignored after startup.
    if (core && !core->startupDone) core->relative = isRelative;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto* core = Live()) core->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKillOnCompletion) {
    if (auto* core = Live()) core->autoKill = autoKillOnCompletion;
    return *this;
}

Tween& Tween::SetTargetKey(const void* key, std::shared_ptr<ObjState> life) {
    if (auto* core = Live()) {
        core->target = key;
        core->targetLife = std::move(life);
    }
    return *this;
}

namespace {
template <class T>
bool TryFromCurrent(detail::TweenCore* core, bool isRelative) {
    // The cast succeeds only for a tween of exactly this value type, so the result tells the
    // caller whether to try the next one.
    auto* v = dynamic_cast<detail::ValueTween<T>*>(core);
    if (v) v->SetFrom(isRelative);
    return v != nullptr;
}
}  // namespace

Tween& Tween::From(bool isRelative) {
    auto* core = Live();
    if (!core) return *this;
    // The chain stops at the first type that matches, so SetFrom runs at most once. A sequence
    // matches none and gets the warning.
    bool handled = TryFromCurrent<float>(core, isRelative) || TryFromCurrent<Vector2>(core, isRelative) ||
                   TryFromCurrent<Vector3>(core, isRelative) || TryFromCurrent<Vector4>(core, isRelative) ||
                   TryFromCurrent<Color>(core, isRelative) || TryFromCurrent<Quaternion>(core, isRelative);
    if (!handled) Debug::LogWarning("[Tween] From ignored: a sequence has no value of its own.");
    return *this;
}

template <TweenValue T>
Tween& Tween::From(T from, bool setImmediately, bool isRelative) {
    auto* core = Live();
    if (!core) return *this;
    auto* v = dynamic_cast<detail::ValueTween<T>*>(core);
    // The type must match exactly, as nothing is converted: a Vector3 given to a float tween
    // throws, and so does any value given to a sequence.
    if (!v)
        throw TweenException("From value of type " + std::string(TypeName<T>()) +
                             " does not match the tweened value.");
    v->SetFromValue(from, setImmediately, isRelative);
    return *this;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new value type needs a line here and a place in the chain of the From
// above.
template Tween& Tween::From<float>(float, bool, bool);
template Tween& Tween::From<Vector2>(Vector2, bool, bool);
template Tween& Tween::From<Vector3>(Vector3, bool, bool);
template Tween& Tween::From<Vector4>(Vector4, bool, bool);
template Tween& Tween::From<Color>(Color, bool, bool);
template Tween& Tween::From<Quaternion>(Quaternion, bool, bool);

Tween& Tween::OnStart(std::function<void()> callback) {
    // Each event holds one callback, so setting it again replaces the earlier one; the setters
    // below work the same way.
    if (auto* core = Live()) core->callbacks().onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnPlay(std::function<void()> callback) {
    if (auto* core = Live()) core->callbacks().onPlay = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* core = Live()) core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* core = Live()) core->callbacks().onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* core = Live()) core->callbacks().onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* core = Live()) core->callbacks().onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!Controllable("Kill")) return;
    auto keep = m_core;  // the callbacks may drop the last other handle
    // Completing comes before the kill, so that the tween reaches its end while it is still
    // active.
    if (complete) keep->CompleteNow();
    keep->KillNow();
}

void Tween::Complete() {
    if (!Controllable("Complete")) return;
    auto keep = m_core;
    keep->CompleteNow();
}

void Tween::Pause() {
    if (!Controllable("Pause")) return;
    // The position is left alone, so a later Play carries on from here.
    m_core->playing = false;
}

void Tween::Play() {
    if (!Controllable("Play")) return;
    // A finished tween is not restarted, and one already playing keeps its playFired flag, so
    // repeated calls change nothing.
    if (m_core->playing || m_core->complete) return;
    m_core->playing = true;
    m_core->playFired = false;
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!Controllable("Goto")) return;
    auto keep = m_core;
    // The delay is marked as fully served, so `seconds` counts from its end.
    keep->delayComplete = true;
    keep->elapsedDelay = keep->delay;
    keep->playing = andPlay;
    if (andPlay) keep->playFired = false;
    double to = seconds;
    double full = keep->FullDuration();
    // Limited to the length of all loops: with two loops of 1 s, Goto(5) lands at 2.
    if (to > full) to = full;
    keep->Seek(to, true);
}

Task<void> Tween::AwaitCompletion(CancellationToken token) const {
    // An empty handle has nothing to wait for, so the caller carries on at once instead of
    // hanging.
    if (!m_core) return Task<void>::CompletedTask();
    auto keep = m_core;
    return keep->AwaitCompletion(token);
}

Task<void> AwaitAll(const std::vector<Tween>& tweens, CancellationToken token) {
    std::vector<Task<void>> waits;
    waits.reserve(tweens.size());
    // Every wait is begun before they are combined, so tweens of 1 s and 3 s running together take
    // 3 s, not 4. All share the one token.
    for (const Tween& t : tweens) waits.push_back(t.AwaitCompletion(token));
    return WhenAll(std::move(waits));
}

}  // namespace Engine
