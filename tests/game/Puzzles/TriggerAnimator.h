#pragma once
// An animator whose every trigger leads from any state to a state named after it, and which has
// the given bools: a test reads the last trigger fired as the current state after a frame.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "tests/AnimatorFixtures.h"

namespace PuzzleTest {

inline Engine::Animator* TriggerAnimator(Engine::GameObject* go, const std::vector<std::string>& triggers,
                                         const std::vector<std::string>& bools = {}) {
    using Type = Engine::AnimatorControllerParameterType;
    std::vector<Engine::AnimatorState> states{TarnTest::State("Idle", 1, true)};
    std::vector<Engine::AnimatorControllerParameter> params;
    Engine::AnimatorControllerLayer layer = TarnTest::Layer("Base Layer", {}, "Idle");
    for (const std::string& t : triggers) {
        states.push_back(TarnTest::State(t, 1, true));
        params.push_back(TarnTest::Parameter(t, Type::Trigger));
        Engine::AnimatorStateTransition to;
        to.from = std::string(Engine::AnimatorStateTransition::kAnyState);
        to.to = t;
        to.conditions = {{t, Engine::AnimatorConditionMode::If, 0}};
        layer.transitions.push_back(to);
    }
    for (const std::string& b : bools) params.push_back(TarnTest::Parameter(b, Type::Bool));
    layer.states = std::move(states);
    return TarnTest::AddAnimator(go, TarnTest::Controller({layer}, params));
}

inline bool InState(const Engine::Animator* a, const std::string& state) {
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
}

}  // namespace PuzzleTest
