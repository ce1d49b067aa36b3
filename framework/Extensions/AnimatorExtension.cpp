/*
 * Plays animator states only where they exist and times waits by the current state's length. The
 * SafePlay overloads end in the one taking a hash and a layer, which does the checks. Routines
 * such as Play and Restart build on PlayAndWait or WaitUntilFinished and then run their callback;
 * the starters at the end run sequences on a MonoBehaviour. A requested play shows only at the
 * animator's next evaluation, so the old state is read before SafePlay, and the new one after
 * waiting for the end of the frame.
 */
#include "framework/Extensions/AnimatorExtension.h"

#include <cmath>

namespace AnimatorExtension {

using Engine::Animator;
using Engine::Ref;
using Engine::Routine;

namespace {

Animator* FirstAnimator(const Ref<Engine::GameObject>& obj) {
    return obj->GetComponentInChildren<Animator>();
}

// The play-and-wait routines.
Routine PlayAndWait(Ref<Animator> animator, std::string name) {
    // A missing state ends the routine at once with no wait; a sequence then moves on to its next
    // entry.
    if (!HasState(animator, name)) co_return;
    SafePlay(animator, name);
    co_await WaitUntilFinished(animator);
}

Routine PlayAndWait(Ref<Animator> animator, int hash) {
    if (!HasState(animator, hash)) co_return;
    SafePlay(animator, hash);
    co_await WaitUntilFinished(animator);
}

Routine PlayAndWait(Ref<Animator> animator, std::string name, float jumpTo) {
    if (!HasState(animator, name)) co_return;
    SafePlay(animator, name, 0, jumpTo);
    // Lets the jump take effect, so that Length below reads the new state.
    co_await Engine::EndOfFrame{};
    // A 2 s state entered at 0.25 waits 2 x 0.75 = 1.5 s; a jumpTo of 1 leaves nothing to wait
    // for.
    const float seconds = Length(animator) * (1 - jumpTo);
    if (seconds > 0) co_await Engine::WaitForSeconds{seconds};
}

// The routine owns the names, since it reads them across waits, when the caller's own list may be
// gone. An empty list goes straight to the callback.
Routine SequenceOfNames(Ref<Animator> animator, std::vector<std::string> names, Callback callback) {
    for (const auto& name : names) co_await PlayAndWait(animator, name);
    if (callback) callback();
    co_await Engine::NextFrame{};
}

Routine SequenceOfHashes(Ref<Animator> animator, std::vector<int> hashes, Callback callback) {
    for (int hash : hashes) co_await PlayAndWait(animator, hash);
    if (callback) callback();
    co_await Engine::NextFrame{};
}

Engine::MonoBehaviour& Host(Engine::MonoBehaviour* instance) {
    if (!instance)
        throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
    return *Ref<Engine::MonoBehaviour>(instance);
}

}  // namespace

// ---------------------------------------------------------------- immediate operations

void SafePlay(const Ref<Animator>& animator, const std::string& name) {
    SafePlay(animator, name, 0, 0);
}

void SafePlay(const Ref<Animator>& animator, int hash) {
    SafePlay(animator, hash, 0, 0);
}

void SafePlay(const Ref<Animator>& animator, const std::string& name, int layer, float normalizedTime) {
    SafePlay(animator, Animator::StringToHash(name), layer, normalizedTime);
}

// Does nothing for a disabled animator or an unknown state, and gives the caller no sign of it.
void SafePlay(const Ref<Animator>& animator, int hash, int layer, float normalizedTime) {
    if (!animator->isActiveAndEnabled()) return;
    if (!HasState(animator, hash)) return;
    animator->Play(hash, layer, normalizedTime);
}

bool HasState(const Ref<Animator>& animator, const std::string& name) {
    return HasState(animator, Animator::StringToHash(name));
}

bool HasState(const Ref<Animator>& animator, int hash) {
    return animator->HasState(0, hash);
}

void PlayAnimation(const Ref<Engine::GameObject>& obj, const std::string& name) {
    if (Animator* a = FirstAnimator(obj)) SafePlay(a, name);
}

float AnimatorLength(const Ref<Engine::GameObject>& obj) {
    Animator* a = FirstAnimator(obj);
    return a ? Length(a) : 0.0f;
}

float Length(const Ref<Animator>& animator) {
    return animator->GetCurrentAnimatorStateInfo(0).length;
}

// Drops the whole loops: 2.25 becomes 0.25, and exactly 2 becomes 0.
float UnitNormalizedTime(const Ref<Animator>& animator) {
    return std::fmod(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

float GetCurrentTime(const Ref<Animator>& animator) {
    return UnitNormalizedTime(animator) * Length(animator);
}

bool IsPlaying(const Ref<Animator>& animator) {
    const float t = UnitNormalizedTime(animator);
    return t > 0 && t < 1;
}

int GetNameHash(const Ref<Animator>& animator) {
    return animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
}

// `time` is a fraction of the state, not seconds: 0.5 is halfway. A value from GetCurrentTime must
// be divided by Length first.
void JumpTo(const Ref<Animator>& animator, float time) {
    SafePlay(animator, GetNameHash(animator), 0, time);
}

void Restart(const Ref<Animator>& animator, const std::string& state) {
    // A play takes effect at the animator's next evaluation, so the current state read right
    // after the request is still the old one; replaying that would cancel the request. Playing
    // from time 0 already starts `state` over.
    SafePlay(animator, state, 0, 0);
}

void RestartAnimation(const Ref<Engine::GameObject>& obj) {
    if (Animator* a = FirstAnimator(obj)) SafePlay(a, GetNameHash(a), 0, 0);
}

// ---------------------------------------------------------------- frame routines

Routine WaitUntilFinished(Ref<Animator> animator) {
    // Lets a play requested just before take effect; the animator may be gone by then, hence the
    // check. The full state length is then waited, which fits a state started from 0, not one
    // already under way.
    co_await Engine::EndOfFrame{};
    if (!animator) co_return;
    co_await Engine::WaitForSeconds{Length(animator)};
}

// The callback runs even if the state does not exist, because PlayAndWait then simply returns.
Routine Play(Ref<Animator> animator, std::string name, Callback callback) {
    co_await PlayAndWait(animator, name);
    if (callback) callback();
}

Routine Play(Ref<Animator> animator, std::string name, Callback callback, float jumpTo) {
    co_await PlayAndWait(animator, name, jumpTo);
    if (callback) callback();
}

Routine Play(Ref<Animator> animator, std::string name, int layer, Callback callback) {
    co_await PlayAndWait(animator, name, static_cast<float>(layer));
    if (callback) callback();
}

Routine AppendCallback(Ref<Animator> animator, Callback callback) {
    co_await WaitUntilFinished(animator);
    if (callback) callback();
}

Routine AppendCallback(Ref<Animator>, float delay, Callback callback) {
    co_await Engine::WaitForSeconds{delay};
    if (callback) callback();
}

Routine PlayAndResume(Ref<Animator> animator, std::string name, Callback callback) {
    // Read before playing, as afterwards the current state would be `name`. The old state starts
    // again from 0, not from where it was left.
    const int originState = GetNameHash(animator);
    co_await PlayAndWait(animator, name);
    SafePlay(animator, originState, 0, 0);
    if (callback) callback();
}

Routine Restart(Ref<Animator> animator, std::string state, Callback callback) {
    SafePlay(animator, state);
    co_await WaitUntilFinished(animator);
    if (callback) callback();
}

Routine Restart(Ref<Animator> animator, Callback callback) {
    // Without an animator only the replay is skipped: WaitUntilFinished ends after its frame wait
    // and the callback still runs.
    if (animator) SafePlay(animator, GetNameHash(animator), 0, 0);
    co_await WaitUntilFinished(animator);
    if (callback) callback();
}

Routine RestartAnimation(Ref<Engine::GameObject> obj, Callback callback) {
    // The callback travels with Restart, so it is not called if no animator is found.
    if (Animator* a = FirstAnimator(obj)) co_await Restart(Ref<Animator>(a), callback);
    co_await Engine::NextFrame{};
}

Routine PlaySequence(Ref<Animator> animator, std::vector<std::string> names, Callback callback) {
    return SequenceOfNames(std::move(animator), std::move(names), std::move(callback));
}

Routine PlaySequence(Ref<Animator> animator, std::vector<int> hashes, Callback callback) {
    return SequenceOfHashes(std::move(animator), std::move(hashes), std::move(callback));
}

// ---------------------------------------------------------------- starters

Engine::Coroutine PlayAndReturn(const Ref<Animator>& animator, Engine::MonoBehaviour* instance,
                                const std::string& name) {
    // Already in that state, nothing is played and an empty handle comes back, before `instance`
    // is checked.
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return {};
    // The present state is recorded now as the second entry, so the sequence plays `name` and then
    // goes back to it.
    std::vector<int> hashes{Animator::StringToHash(name), GetNameHash(animator)};
    return Host(instance).StartCoroutine(SequenceOfHashes(animator, std::move(hashes), {}));
}

Engine::Coroutine PlaySequence(const Ref<Animator>& animator, int, Engine::MonoBehaviour* instance,
                               std::vector<std::string> names) {
    return detail::StartSequence(animator, instance, std::move(names));
}

namespace detail {
Engine::Coroutine StartSequence(const Ref<Animator>& animator, Engine::MonoBehaviour* instance,
                                std::vector<std::string> names) {
    // Host throws on a null instance before anything is started; the list is moved in because the
    // routine needs it after this call returns.
    return Host(instance).StartCoroutine(SequenceOfNames(animator, std::move(names), {}));
}
}  // namespace detail

}  // namespace AnimatorExtension
