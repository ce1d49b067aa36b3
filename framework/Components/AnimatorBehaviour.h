#pragma once
// A base component that plays the states of the first animator on its object or children through
// the animator routines, and tells whether a play it started is still running. It replays the
// animator's current state when it starts; Play is refused until that has run.
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "framework/Components/BaseBehaviour.h"

namespace Basalt {

class AnimatorBehaviour : public BaseBehaviour {
public:
    using Callback = std::function<void()>;

    Engine::Animator* Animator() const { return m_animator.get(); }
    bool IsPlaying() const { return m_isPlaying; }
    void SetIsPlaying(bool playing) { m_isPlaying = playing; }

    void Awake() override;

    // Replays the current state from its beginning; never refused.
    void Restart(Callback callback = {});
    // Plays `state` from its beginning; never refused.
    void Restart(std::string state, Callback callback = {});
    // Plays `state` unless a play or restart started here is still running (then the callback is
    // not called either).
    void Play(std::string state, Callback callback = {});

    static void Reflect(Engine::TypeBuilder<AnimatorBehaviour>& t);

protected:
    void Start() override;

    Engine::Ref<Engine::Animator> m_animator;
    bool m_isPlaying = true;  // set from construction, before anything plays
    std::string m_state;

private:
    bool WarnWithoutAnimator(const Callback& callback);
    Callback Finish(Callback callback);
};

inline const Engine::RegisterComponent<AnimatorBehaviour> kAnimatorBehaviourComponent;

}  // namespace Basalt
