/*
 * Runs the animator routines as coroutines on this component and tracks them with one flag. Each
 * call first checks for an animator, then raises m_isPlaying and passes on a callback wrapped by
 * Finish, which lowers it again.
 */
#include "framework/Components/AnimatorBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "framework/Extensions/AnimatorExtension.h"

namespace Basalt {

void AnimatorBehaviour::Awake() {
    BaseBehaviour::Awake();
    // An override of Awake must call this one; without m_animator every play only warns.
    m_animator = GetComponentInChildren<Engine::Animator>();
}

void AnimatorBehaviour::Start() {
    Restart();
}

bool AnimatorBehaviour::WarnWithoutAnimator(const Callback& callback) {
    if (m_animator) return false;
    Engine::Debug::LogWarning("No animator attach this object.", this);
    // Called even though nothing played, so a caller waiting for the end is not left hanging.
    if (callback) callback();
    return true;
}

AnimatorBehaviour::Callback AnimatorBehaviour::Finish(Callback callback) {
    // The routine runs on this component, so it never calls back after the component is gone.
    return [this, callback = std::move(callback)] {
        // Lowered before the callback runs, so that the callback may itself call Play.
        m_isPlaying = false;
        if (callback) callback();
    };
}

void AnimatorBehaviour::Restart(Callback callback) {
    if (WarnWithoutAnimator(callback)) return;
    m_isPlaying = true;
    StartCoroutine(AnimatorExtension::Restart(m_animator, Finish(std::move(callback))));
}

void AnimatorBehaviour::Restart(std::string state, Callback callback) {
    if (WarnWithoutAnimator(callback)) return;
    // Copied, not moved, because the routine still needs the name below.
    m_state = state;
    m_isPlaying = true;
    StartCoroutine(AnimatorExtension::Restart(m_animator, std::move(state), Finish(std::move(callback))));
}

void AnimatorBehaviour::Play(std::string state, Callback callback) {
    if (WarnWithoutAnimator(callback)) return;
    // Comes after the animator check, so without an animator the callback runs even while the flag
    // is up.
    if (m_isPlaying) return;
    m_state = state;
    m_isPlaying = true;
    StartCoroutine(AnimatorExtension::Play(m_animator, std::move(state), Finish(std::move(callback))));
}

}  // namespace Basalt

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Basalt::AnimatorBehaviour>;

namespace Basalt {

void AnimatorBehaviour::Reflect(Engine::TypeBuilder<AnimatorBehaviour>& t) {
    t.Base<BaseBehaviour>();
}

}  // namespace Basalt
