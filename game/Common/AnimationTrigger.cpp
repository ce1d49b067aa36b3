/*
 * Starts an animator state and, for callers that wait, polls layer 0 in two stages: first until
 * the state is entered, then until it has run or been left.
 */
#include "game/Common/AnimationTrigger.h"

#include "engine/core/GameObject.h"

namespace Tarn::Common {

bool AnimationTrigger::PlaySingle() const {
    Engine::Animator* a = animator.get();
    if (!a || !a->gameObject()->activeInHierarchy() || !a->enabled() || state.empty()) return false;
    a->Play(state, -1, normalizedTime);
    return true;
}

Engine::Task<void> AnimationTrigger::PlayAwait() const {
    if (!PlaySingle()) return Engine::Task<void>::CompletedTask();
    return AwaitState(animator, state);
}

// Static and taking both arguments by value, so the coroutine frame owns its copies and the wait
// does not depend on the trigger staying alive.
Engine::Task<void> AnimationTrigger::AwaitState(Engine::Ref<Engine::Animator> animator, std::string state) {
    auto entered = [animator, state] {
        Engine::Animator* a = animator.get();
        return !a || a->GetCurrentAnimatorStateInfo(0).IsName(state);
    };
    // The second test counts being in another state as finished, so running it before the state is
    // entered would end the wait at once.
    co_await Engine::WaitUntilTask(entered);
    if (!animator) co_return;
    auto ran = [animator, state] {
        Engine::Animator* a = animator.get();
        if (!a) return true;
        Engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        return info.normalizedTime >= 1.0f || !info.IsName(state);
    };
    co_await Engine::WaitUntilTask(ran);
}

void AnimationTrigger::Reflect(Engine::TypeBuilder<AnimationTrigger>& t) {
    t.Field("animator", &AnimationTrigger::animator);
    t.Field("state", &AnimationTrigger::state);
    t.Field("normalizedTime", &AnimationTrigger::normalizedTime);
}

}  // namespace Tarn::Common
