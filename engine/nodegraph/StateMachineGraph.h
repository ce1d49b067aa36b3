#pragma once
// A state machine graph, read from content (`"$type": "StateMachineGraph"`): blackboard variables,
// states that each run one action, and the transitions checked when a state's action ends. A graph
// whose states, variables or bindings do not resolve is refused when it is read.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/nodegraph/ActionTask.h"
#include "engine/nodegraph/Blackboard.h"
#include "engine/reflection/EnumInfo.h"

namespace Engine::NodeGraph {

struct GraphVariable {
    std::string name;
    VariableType type = VariableType::Bool;
    std::string value;  // the starting value as text
    static void Reflect(TypeBuilder<GraphVariable>&);
};

enum class CompareOp { Equal, NotEqual, Less, Greater };

struct GraphCondition {
    std::string variable;
    CompareOp op = CompareOp::Equal;
    std::string value;
    static void Reflect(TypeBuilder<GraphCondition>&);
};

// Which end of the action a transition follows.
enum class EndStatus { Any, Success, Failure };

}  // namespace Engine::NodeGraph

template <>
struct Engine::EnumInfo<Engine::NodeGraph::VariableType> {
    using enum Engine::NodeGraph::VariableType;
    static constexpr EnumEntry<Engine::NodeGraph::VariableType> entries[] = {
        {"Bool", Bool}, {"Int", Int}, {"Float", Float}, {"String", String}, {"Object", Object}};
};
template <>
struct Engine::EnumInfo<Engine::NodeGraph::CompareOp> {
    using enum Engine::NodeGraph::CompareOp;
    static constexpr EnumEntry<Engine::NodeGraph::CompareOp> entries[] = {
        {"Equal", Equal}, {"NotEqual", NotEqual}, {"Less", Less}, {"Greater", Greater}};
};
template <>
struct Engine::EnumInfo<Engine::NodeGraph::EndStatus> {
    using enum Engine::NodeGraph::EndStatus;
    static constexpr EnumEntry<Engine::NodeGraph::EndStatus> entries[] = {
        {"Any", Any}, {"Success", Success}, {"Failure", Failure}};
};

namespace Engine::NodeGraph {

struct GraphTransition {
    std::string to;
    EndStatus status = EndStatus::Any;
    std::vector<GraphCondition> conditions;  // all must hold; none means always
    static void Reflect(TypeBuilder<GraphTransition>&);
};

struct GraphBinding {
    std::string parameter;
    std::string variable;
    static void Reflect(TypeBuilder<GraphBinding>&);
};

struct GraphState {
    std::string name;
    std::shared_ptr<ActionTask> action;
    std::vector<GraphBinding> bindings;        // unbound parameters read the variable of their own name
    std::vector<GraphTransition> transitions;  // the first that holds is taken
    static void Reflect(TypeBuilder<GraphState>&);
};

class StateMachineGraph : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "StateMachineGraph"; }

    std::string start;  // the first state; empty means the first listed
    std::vector<GraphVariable> variables;
    std::vector<GraphState> states;

    // "" when every state, variable and binding resolves, else what does not.
    std::string Validate() const;
    int IndexOf(const std::string& state) const;
    int StartIndex() const { return start.empty() ? 0 : IndexOf(start); }
    const GraphVariable* FindVariable(const std::string& name) const;

    // Throws (the load fails, logged) when Validate finds a fault.
    void OnAfterDeserialize();
    static void Reflect(TypeBuilder<StateMachineGraph>&);
};

inline const AutoRegister<StateMachineGraph> kStateMachineGraphType;

}  // namespace Engine::NodeGraph
