/*
 * Builds animator controllers from the inside out: events go into states, states into layers, and
 * layers with parameters into a shared controller that can then be put on a game object. The
 * helpers take their arguments by value and move them into place, so a whole controller can be
 * written as one nested expression. They check nothing: names, times and lengths are stored as
 * given.
 */
#pragma once
// Small animator controllers built in code for the animation tests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace TarnTest {

// A frame of 1/8 s: exact in binary, so timed waits land on predictable frames.
inline constexpr float kFrame = 0.125f;

// A length of 0.5 spans four frames of `kFrame`. Members not set here keep the defaults of
// AnimatorState.
inline Engine::AnimatorState State(std::string name, float length, bool loop = false,
                                   std::vector<Engine::AnimationEvent> events = {}) {
    Engine::AnimatorState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.events = std::move(events);
    return s;
}

// An event matters only as part of a state, so pass it in that state's `events` list.
inline Engine::AnimationEvent Event(float time, std::string functionName, std::string text = {}) {
    Engine::AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    e.stringParameter = std::move(text);
    return e;
}

// When `defaultState` is left out it stays empty; the first state's name is not filled in for it.
inline Engine::AnimatorControllerLayer Layer(std::string name, std::vector<Engine::AnimatorState> states,
                                             std::string defaultState = {}) {
    Engine::AnimatorControllerLayer l;
    l.name = std::move(name);
    l.states = std::move(states);
    l.defaultState = std::move(defaultState);
    return l;
}

// Sets no initial value: the parameter starts with the struct's own default.
inline Engine::AnimatorControllerParameter Parameter(std::string name,
                                                     Engine::AnimatorControllerParameterType type) {
    Engine::AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = type;
    return p;
}

// Each call makes a new controller, so a test may alter its own without touching another's.
inline std::shared_ptr<Engine::AnimatorController> Controller(
    std::vector<Engine::AnimatorControllerLayer> layers,
    std::vector<Engine::AnimatorControllerParameter> params = {}) {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->layers = std::move(layers);
    c->parameters = std::move(params);
    return c;
}

// Layer 0 "Base Layer": Idle (1 s, looping, the default), A (1 s), B (0.5 s), Long (2 s), Four (4 s).
inline std::shared_ptr<Engine::AnimatorController> BasicController() {
    // In frames of `kFrame`, Idle and A last 8, B 4, Long 16 and Four 32. The default is given by
    // name and must match one of the states exactly.
    return Controller(
        {Layer("Base Layer",
               {State("Idle", 1, true), State("A", 1), State("B", 0.5f), State("Long", 2), State("Four", 4)},
               "Idle")});
}

// Takes shared ownership, so one controller can drive several objects.
inline Engine::Animator* AddAnimator(Engine::GameObject* go, std::shared_ptr<Engine::AnimatorController> c) {
    auto* a = go->AddComponent<Engine::Animator>();
    a->SetRuntimeAnimatorController(std::move(c));
    return a;
}

}  // namespace TarnTest
