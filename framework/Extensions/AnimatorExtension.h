#pragma once
// Guarded plays, base-layer state queries and play-and-wait frame routines on an animator.
//
// Guarded plays (SafePlay and what builds on it) do nothing, silently, when the animator is not
// active and enabled or layer 0 has no such state. Queries read the current state of layer 0.
// The routines wait for the end of the frame after a play (the animator applies it by then),
// then one timed wait of the state's length in game seconds; they stop without calling back when
// the component that runs them stops them or goes away. A null or destroyed animator where one
// is required throws NullReferenceException / MissingReferenceException.
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/EnumInfo.h"

namespace AnimatorExtension {

using Callback = std::function<void()>;

// ---- immediate operations
void SafePlay(const Engine::Ref<Engine::Animator>& animator, const std::string& name);
void SafePlay(const Engine::Ref<Engine::Animator>& animator, int hash);
// The existence test looks on layer 0 whatever `layer` is.
void SafePlay(const Engine::Ref<Engine::Animator>& animator, const std::string& name, int layer,
              float normalizedTime);
void SafePlay(const Engine::Ref<Engine::Animator>& animator, int hash, int layer, float normalizedTime);
bool HasState(const Engine::Ref<Engine::Animator>& animator, const std::string& name);
bool HasState(const Engine::Ref<Engine::Animator>& animator, int hash);
// On the first animator of `obj` or its active children; nothing / 0 without one.
void PlayAnimation(const Engine::Ref<Engine::GameObject>& obj, const std::string& name);
float AnimatorLength(const Engine::Ref<Engine::GameObject>& obj);
float Length(const Engine::Ref<Engine::Animator>& animator);
// Normalised time modulo 1, keeping the sign: 2.25 -> 0.25, -0.25 -> -0.25.
float UnitNormalizedTime(const Engine::Ref<Engine::Animator>& animator);
// Seconds into the current run.
float GetCurrentTime(const Engine::Ref<Engine::Animator>& animator);
// Strictly inside a run: false at 0, 1, 2 ...
bool IsPlaying(const Engine::Ref<Engine::Animator>& animator);
// Full-path hash of the current state.
int GetNameHash(const Engine::Ref<Engine::Animator>& animator);
void JumpTo(const Engine::Ref<Engine::Animator>& animator, float time);
// Plays `state` from its beginning, also when it is the current state.
void Restart(const Engine::Ref<Engine::Animator>& animator, const std::string& state);
// Replays the current state of the first animator of `obj` or its active children.
void RestartAnimation(const Engine::Ref<Engine::GameObject>& obj);

// ---- frame routines (start them on a component of your own)
Engine::Routine WaitUntilFinished(Engine::Ref<Engine::Animator> animator);
Engine::Routine Play(Engine::Ref<Engine::Animator> animator, std::string name, Callback callback);
Engine::Routine Play(Engine::Ref<Engine::Animator> animator, std::string name, Callback callback,
                     float jumpTo);
// `layer` is taken as the start time of the state on layer 0 (there is no per-layer wait).
Engine::Routine Play(Engine::Ref<Engine::Animator> animator, std::string name, int layer, Callback callback);
Engine::Routine AppendCallback(Engine::Ref<Engine::Animator> animator, Callback callback = {});
Engine::Routine AppendCallback(Engine::Ref<Engine::Animator> animator, float delay, Callback callback = {});
// Plays `name` to its end, then the state that was current before from its start.
Engine::Routine PlayAndResume(Engine::Ref<Engine::Animator> animator, std::string name,
                              Callback callback = {});
Engine::Routine Restart(Engine::Ref<Engine::Animator> animator, std::string state, Callback callback);
// Replays the current state and waits for it; with a destroyed animator, calls back at the end
// of the frame.
Engine::Routine Restart(Engine::Ref<Engine::Animator> animator, Callback callback);
// Without an animator the callback is never called; ends one frame later either way.
Engine::Routine RestartAnimation(Engine::Ref<Engine::GameObject> obj, Callback callback);
// Each state in order to its end (missing ones passed over), then the callback, then one frame.
Engine::Routine PlaySequence(Engine::Ref<Engine::Animator> animator, std::vector<std::string> names,
                             Callback callback = {});
Engine::Routine PlaySequence(Engine::Ref<Engine::Animator> animator, std::vector<int> hashes,
                             Callback callback = {});

// ---- starters: run a routine on `instance`; return once its first step has run
// Nothing (an empty handle) when `name` is already the current state; otherwise plays it once
// and returns to the state that was current, from its start.
Engine::Coroutine PlayAndReturn(const Engine::Ref<Engine::Animator>& animator,
                                Engine::MonoBehaviour* instance, const std::string& name);
Engine::Coroutine PlaySequence(const Engine::Ref<Engine::Animator>& animator, int a,
                               Engine::MonoBehaviour* instance, std::vector<std::string> names);

namespace detail {
Engine::Coroutine StartSequence(const Engine::Ref<Engine::Animator>& animator,
                                Engine::MonoBehaviour* instance, std::vector<std::string> names);
// The state's text: an enumeration member's name, a number's digits.
template <class T>
std::string StateText(const T& state) {
    if constexpr (std::is_convertible_v<const T&, std::string>)
        return std::string(state);
    else
        return Engine::FormatValue(Engine::FormatArg(state));
}
}  // namespace detail

template <class T>
requires(!std::is_convertible_v<const T&, std::string>) Engine::Coroutine
    PlayAndReturn(const Engine::Ref<Engine::Animator>& animator, Engine::MonoBehaviour* instance, T state) {
    return PlayAndReturn(animator, instance, detail::StateText(state));
}

template <class T>
Engine::Coroutine PlaySequence(const Engine::Ref<Engine::Animator>& animator, Engine::MonoBehaviour* instance,
                               const std::vector<T>& states) {
    std::vector<std::string> names;
    for (const auto& s : states) names.push_back(detail::StateText(s));
    return detail::StartSequence(animator, instance, std::move(names));
}

template <class T, size_t N>
Engine::Coroutine PlaySequence(const Engine::Ref<Engine::Animator>& animator, Engine::MonoBehaviour* instance,
                               const std::array<T, N>& states) {
    std::vector<std::string> names;
    for (const auto& s : states) names.push_back(detail::StateText(s));
    return detail::StartSequence(animator, instance, std::move(names));
}

}  // namespace AnimatorExtension
