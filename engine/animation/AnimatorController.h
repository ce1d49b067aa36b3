#pragma once
// The description of an animator's state machines, a settings asset loaded from content:
//
//   {"$type": "AnimatorController",
//    "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Play", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Close",
//                "states": [{"name": "Close", "length": 0.5},
//                           {"name": "Open", "length": 0.5, "loop": true,
//                            "events": [{"time": 0.25, "functionName": "OnEvent", "stringParameter": "k"}],
//                            "curves": [{"path": "Panel", "type": "CanvasGroup", "property": "alpha",
//                                        "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}]}],
//                "transitions": [{"from": "Close", "to": "Open",
//                                 "conditions": [{"parameter": "Open", "mode": "If"}]},
//                                {"from": "Any State", "to": "Close", "hasExitTime": true, "exitTime": 2}]}]}
//
// A transition whose `from` is empty or "Any State" leaves any state. Transitions switch at once
// (no blending). A transition fires when all its conditions hold and, with `hasExitTime`, once the
// state's normalised time has reached `exitTime` (every run for a looping state and an exit time
// below 1). Triggers that a transition used are reset when it fires.
//
// A state's curves write properties of the objects below the animator while it is the current
// state (see AnimatedProperty.h for what can be driven).
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Keyframe.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

}  // namespace Engine

template <>
struct Engine::EnumInfo<Engine::AnimatorControllerParameterType> {
    using enum Engine::AnimatorControllerParameterType;
    static constexpr EnumEntry<Engine::AnimatorControllerParameterType> entries[] = {
        {"Float", Float}, {"Int", Int}, {"Bool", Bool}, {"Trigger", Trigger}};
};

template <>
struct Engine::EnumInfo<Engine::AnimatorConditionMode> {
    using enum Engine::AnimatorConditionMode;
    static constexpr EnumEntry<Engine::AnimatorConditionMode> entries[] = {
        {"If", If},     {"IfNot", IfNot},   {"Greater", Greater},
        {"Less", Less}, {"Equals", Equals}, {"NotEqual", NotEqual}};
};

namespace Engine {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Reflect(TypeBuilder<AnimatorControllerParameter>& t);
};

// If / IfNot test a bool or trigger; the others compare an int or float with `threshold`.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    static void Reflect(TypeBuilder<AnimatorCondition>& t);
};

// A curve over the seconds of one run of a state (held at its end keys outside them), written to
// one property of a component: `type` and `property` name a row of AnimatedProperty.h, `path`
// the object from the animator's ("" the animator's own, "Bar/Label" a descendant).
struct AnimatorStateCurve {
    std::string path;
    std::string type;
    std::string property;
    std::vector<Keyframe> keys;

    static void Reflect(TypeBuilder<AnimatorStateCurve>& t);
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one run
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateCurve> curves;

    static void Reflect(TypeBuilder<AnimatorState>& t);
};

struct AnimatorStateTransition {
    static constexpr std::string_view kAnyState = "Any State";

    std::string from;  // empty or "Any State": from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = true;  // any-state transitions only

    bool IsFromAnyState() const { return from.empty() || from == kAnyState; }

    static void Reflect(TypeBuilder<AnimatorStateTransition>& t);
};

struct AnimatorControllerLayer {
    std::string name;          // "Base Layer" when empty on the first layer, else "Layer <index>"
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;

    static void Reflect(TypeBuilder<AnimatorControllerLayer>& t);
};

class AnimatorController : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "AnimatorController"; }

    std::vector<AnimatorControllerLayer> layers;
    std::vector<AnimatorControllerParameter> parameters;

    static void Reflect(TypeBuilder<AnimatorController>& t);
};

inline const AutoRegister<AnimatorController> kAnimatorControllerType;

}  // namespace Engine
