/*
 * Gives the reflection system the key and member for each field of the animator description types,
 * which is how a controller asset's JSON is matched to the C++ structs. AnimatorController is the
 * root: its layers hold states and transitions, states hold events and curves, and transitions
 * hold conditions, with each type naming just its own members. The quoted keys are the content
 * format, so changing one changes what assets have to say, while renaming a C++ member does not.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {

void AnimatorControllerParameter::Reflect(TypeBuilder<AnimatorControllerParameter>& t) {
    t.Field("name", &AnimatorControllerParameter::name);
    t.Field("type", &AnimatorControllerParameter::type);
    t.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
    t.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
    t.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& t) {
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateCurve::Reflect(TypeBuilder<AnimatorStateCurve>& t) {
    t.Field("path", &AnimatorStateCurve::path);
    t.Field("type", &AnimatorStateCurve::type);
    t.Field("property", &AnimatorStateCurve::property);
    t.Field("keys", &AnimatorStateCurve::keys);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name);
    t.Field("length", &AnimatorState::length);
    t.Field("loop", &AnimatorState::loop);
    t.Field("speed", &AnimatorState::speed);
    t.Field("events", &AnimatorState::events);
    t.Field("curves", &AnimatorState::curves);
}

// Both ends are stored as state names rather than indices, so renaming a state in content means
// changing the transitions that name it.
void AnimatorStateTransition::Reflect(TypeBuilder<AnimatorStateTransition>& t) {
    t.Field("from", &AnimatorStateTransition::from);
    t.Field("to", &AnimatorStateTransition::to);
    t.Field("conditions", &AnimatorStateTransition::conditions);
    t.Field("hasExitTime", &AnimatorStateTransition::hasExitTime);
    t.Field("exitTime", &AnimatorStateTransition::exitTime);
    t.Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}

void AnimatorControllerLayer::Reflect(TypeBuilder<AnimatorControllerLayer>& t) {
    t.Field("name", &AnimatorControllerLayer::name);
    t.Field("defaultState", &AnimatorControllerLayer::defaultState);
    t.Field("states", &AnimatorControllerLayer::states);
    t.Field("transitions", &AnimatorControllerLayer::transitions);
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& t) {
    // The controller is the one type here with a base to declare; the others are plain structs.
    t.Base<ScriptableObject>();
    t.Field("layers", &AnimatorController::layers);
    t.Field("parameters", &AnimatorController::parameters);
}

}  // namespace Engine
