/*
 * Describes the graph types to reflection and checks that the names and texts in a graph resolve.
 * OnAfterDeserialize runs Validate on a graph read from content, and GraphOwner runs it again on
 * each StartGraph, relying on it when it parses starting values and indexes states. Validate
 * changes nothing and returns the first fault it meets as text.
 */
#include "engine/nodegraph/StateMachineGraph.h"

#include <set>

#include "engine/nodegraph/BBParameter.h"
#include "engine/reflection/ReflectionExceptions.h"
#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<Engine::NodeGraph::StateMachineGraph>;

namespace Engine::NodeGraph {

// The strings are the field names given to reflection, separate from the C++ member names;
// changing one changes what graph content has to spell.
void GraphVariable::Reflect(TypeBuilder<GraphVariable>& t) {
    t.Field("name", &GraphVariable::name);
    t.Field("type", &GraphVariable::type);
    t.Field("value", &GraphVariable::value);
}

void GraphCondition::Reflect(TypeBuilder<GraphCondition>& t) {
    t.Field("variable", &GraphCondition::variable);
    t.Field("op", &GraphCondition::op);
    t.Field("value", &GraphCondition::value);
}

void GraphTransition::Reflect(TypeBuilder<GraphTransition>& t) {
    t.Field("to", &GraphTransition::to);
    t.Field("status", &GraphTransition::status);
    t.Field("conditions", &GraphTransition::conditions);
}

void GraphBinding::Reflect(TypeBuilder<GraphBinding>& t) {
    t.Field("parameter", &GraphBinding::parameter);
    t.Field("variable", &GraphBinding::variable);
}

void GraphState::Reflect(TypeBuilder<GraphState>& t) {
    t.Field("name", &GraphState::name);
    t.Field("action", &GraphState::action);
    t.Field("bindings", &GraphState::bindings);
    t.Field("transitions", &GraphState::transitions);
}

void StateMachineGraph::Reflect(TypeBuilder<StateMachineGraph>& t) {
    t.Base<ScriptableObject>();
    t.Field("start", &StateMachineGraph::start);
    t.Field("variables", &StateMachineGraph::variables);
    t.Field("states", &StateMachineGraph::states);
}

// GraphOwner also uses this index for its copied actions, which it keeps in the order of the
// states.
int StateMachineGraph::IndexOf(const std::string& state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

const GraphVariable* StateMachineGraph::FindVariable(const std::string& name) const {
    // The result points into the variables vector, so it lasts only until that vector changes.
    for (const auto& v : variables)
        if (v.name == name) return &v;
    return nullptr;
}

std::string StateMachineGraph::Validate() const {
    // Has to come first: with an empty start name StartIndex returns 0 without looking, which is a
    // real state only when the list has one.
    if (states.empty()) return "the graph has no states";
    std::set<std::string> names;
    for (const auto& v : variables) {
        if (v.name.empty()) return "a variable has no name";
        if (!names.insert(v.name).second) return "variable '" + v.name + "' is declared twice";
        if (!ParseVariableValue(v.type, v.value))
            return "variable '" + v.name + "': '" + v.value + "' is not a " + VariableTypeName(v.type);
    }
    // Cleared so that a state may share a variable's name; only repeats within one kind are
    // refused.
    names.clear();
    for (const auto& s : states) {
        if (s.name.empty()) return "a state has no name";
        if (!names.insert(s.name).second) return "state '" + s.name + "' is listed twice";
    }
    if (StartIndex() < 0) return "the start state '" + start + "' does not exist";
    for (const auto& s : states) {
        const std::string where = "state '" + s.name + "': ";
        if (!s.action) return where + "it has no action";
        auto params = s.action->Parameters();
        // Only bound parameters are checked. An unbound one uses the variable of its own name, and
        // if that is absent it is logged when the action reads or writes it.
        for (const auto& b : s.bindings) {
            BBParameterBase* param = nullptr;
            for (auto& [name, p] : params)
                if (name == b.parameter) param = p;
            if (!param) return where + "the action has no parameter '" + b.parameter + "'";
            const GraphVariable* v = FindVariable(b.variable);
            if (!v) return where + "variable '" + b.variable + "' does not exist";
            // Blackboard::Get gives nothing for another type, so a mismatch let through here would
            // read as the type's default at run time.
            if (v->type != param->type())
                return where + "parameter '" + b.parameter + "' is a " + VariableTypeName(param->type()) +
                       ", variable '" + b.variable + "' a " + VariableTypeName(v->type);
        }
        for (const auto& tr : s.transitions) {
            if (IndexOf(tr.to) < 0) return where + "the transition's state '" + tr.to + "' does not exist";
            for (const auto& c : tr.conditions) {
                const GraphVariable* v = FindVariable(c.variable);
                if (!v) return where + "the condition's variable '" + c.variable + "' does not exist";
                if (v->type == VariableType::Object)
                    return where + "object variable '" + c.variable + "' cannot be compared";
                // Compare could order bools and strings, but they are refused here: a String
                // variable may use Equal or NotEqual, not Less.
                bool ordered = c.op == CompareOp::Less || c.op == CompareOp::Greater;
                if (ordered && v->type != VariableType::Int && v->type != VariableType::Float)
                    return where + "variable '" + c.variable + "' has no order";
                // For an Int variable "2.5" is refused, while empty text passes and means 0.
                if (!ParseVariableValue(v->type, c.value))
                    return where + "'" + c.value + "' is not a " + VariableTypeName(v->type);
            }
        }
    }
    return "";
}

void StateMachineGraph::OnAfterDeserialize() {
    std::string fault = Validate();
    if (!fault.empty()) throw JsonException("graph refused: " + fault);
}

}  // namespace Engine::NodeGraph
