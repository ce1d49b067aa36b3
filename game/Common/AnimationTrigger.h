#pragma once
// Plays one animator state from a point of it, and can wait for the state to have run once.
// A plain record embedded in components.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Common {

struct AnimationTrigger {
    Engine::Ref<Engine::Animator> animator;
    std::string state;
    float normalizedTime = 0;

    // False (nothing played) for a missing, inactive or disabled animator or an empty state.
    bool PlaySingle() const;
    // Completes when the played state has run once (normalized time 1), when the animator goes
    // to another state or is gone; at once when nothing could be played.
    Engine::Task<void> PlayAwait() const;

    static void Reflect(Engine::TypeBuilder<AnimationTrigger>& t);

private:
    static Engine::Task<void> AwaitState(Engine::Ref<Engine::Animator> animator, std::string state);
};

}  // namespace Tarn::Common
