/*
 * Drives a state machine from one action to the next. StartGraph stops the current run, has
 * Instantiate refill the blackboard and prepare the action copies, then calls Enter. Actions that
 * end inside Execute are followed by the loop in Enter; those that end later come back through
 * OnActionEnded, which picks the transition and enters again. m_generation changes at each stop
 * and finish, so an Enter further up the call stack can tell that its run is over.
 */
#include "engine/nodegraph/GraphOwner.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/nodegraph/BBParameter.h"
#include "engine/reflection/ObjectCodecs.h"
#include "engine/reflection/Registration.h"

template struct Engine::RegisterComponent<Engine::NodeGraph::GraphOwner>;

namespace Engine::NodeGraph {

namespace {
// A state chain that never waits is cut here rather than hanging the frame.
constexpr int kMaxStepsPerCall = 1000;

// Copies by writing the action to JSON and reading it back, so only what the codecs write is
// carried over. ActionTask reflects neither m_status nor m_owner; Instantiate sets the owner
// afterwards.
std::shared_ptr<ActionTask> CopyAction(const std::shared_ptr<ActionTask>& source) {
    Json json;
    FieldCodec<std::shared_ptr<ActionTask>>::ToJson(source, json);
    std::shared_ptr<ActionTask> copy;
    FieldCodec<std::shared_ptr<ActionTask>>::FromJson(copy, json);
    return copy;
}

// A value of another type (set by code under a typed name) never holds.
template <class T>
bool Compare(const std::any& value, CompareOp op, const std::any& wanted) {
    const T* a = std::any_cast<T>(&value);
    const T* b = std::any_cast<T>(&wanted);
    // An empty value lands here too, so even NotEqual is false for it.
    if (!a || !b) return false;
    switch (op) {
        case CompareOp::Equal:
            return *a == *b;
        case CompareOp::NotEqual:
            return !(*a == *b);
        case CompareOp::Less:
            return *a < *b;
        case CompareOp::Greater:
            return *b < *a;
    }
    return false;
}
}  // namespace

void GraphOwner::Reflect(TypeBuilder<GraphOwner>& t) {
    t.Field("graph", &GraphOwner::graph);
    t.Field("playOnStart", &GraphOwner::playOnStart);
}

void GraphOwner::Start() {
    if (playOnStart && !m_running) StartGraph();
}

void GraphOwner::OnDisable() {
    StopGraph();
}

void GraphOwner::OnDestroy() {
    StopGraph();
    m_actions.clear();
}

bool GraphOwner::Instantiate() {
    if (!graph) {
        Debug::LogError("[NodeGraph] " + gameObject()->name() + ": no graph to run", this);
        return false;
    }
    if (std::string fault = graph->Validate(); !fault.empty()) {
        Debug::LogError("[NodeGraph] " + graph->name() + ": " + fault, this);
        return false;
    }
    m_blackboard.Clear();
    // Validate has already parsed each of these texts, so the dereference cannot meet an empty
    // optional.
    for (const auto& v : graph->variables)
        m_blackboard.Declare(v.name, v.type, *ParseVariableValue(v.type, v.value));
    // The copies are reused while the graph is the same, so what an action changed in its own
    // fields carries over to the next start; only the blackboard is fresh.
    if (m_instanced == graph) return true;
    // Collected apart, so a throw leaves m_actions and m_instanced as they were.
    std::vector<std::shared_ptr<ActionTask>> actions;
    try {
        for (const auto& s : graph->states) actions.push_back(CopyAction(s.action));
    } catch (const std::exception& e) {
        Debug::LogError("[NodeGraph] " + graph->name() + ": an action cannot be copied: " + e.what(), this);
        return false;
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        actions[i]->m_owner = this;
        for (auto& [name, param] : actions[i]->Parameters()) {
            param->blackboard = &m_blackboard;
            // The parameter's own name is the default. A binding replaces it, and the last one
            // wins when several name the same parameter.
            param->name = name;
            for (const auto& b : graph->states[i].bindings)
                if (b.parameter == name) param->name = b.variable;
        }
    }
    m_actions = std::move(actions);
    m_instanced = graph;
    return true;
}

bool GraphOwner::StartGraph() {
    // Has to come before Instantiate, which may replace the m_actions that StopGraph indexes with
    // m_current.
    StopGraph();
    if (!Instantiate()) return false;
    m_running = true;
    OnGraphStarting();
    Enter(graph->StartIndex());
    return true;
}

bool GraphOwner::Restart() {
    if (!m_instanced || m_instanced != graph) return StartGraph();
    StopGraph();
    m_running = true;
    OnGraphStarting();
    Enter(graph->StartIndex());
    return true;
}

void GraphOwner::StopGraph() {
    ++m_generation;
    if (m_running && m_current >= 0) m_actions[m_current]->Stop();
    m_running = false;
    m_current = -1;
}

std::string GraphOwner::currentStateName() const {
    if (!m_running || m_current < 0) return "";
    return m_instanced->states[m_current].name;
}

ActionTask* GraphOwner::GetAction(const std::string& state) const {
    if (!m_instanced) return nullptr;
    int i = m_instanced->IndexOf(state);
    return i < 0 ? nullptr : m_actions[i].get();
}

void GraphOwner::Enter(int state) {
    unsigned mine = m_generation;
    for (int steps = 0; steps < kMaxStepsPerCall; ++steps) {
        m_current = state;
        // While this is set OnActionEnded ignores the action's report and the status returned by
        // Execute is used instead, so an end is not followed twice and a chain of immediate ends
        // does not recurse.
        m_entering = true;
        Status status = m_actions[state]->Execute();
        m_entering = false;
        if (mine != m_generation || !m_running) return;  // the action stopped or restarted the graph
        if (status == Status::Running) return;
        state = PickTransition(state, status);
        if (state < 0) {
            Finish();
            return;
        }
    }
    Debug::LogError("[NodeGraph] " + m_instanced->name() + ": states keep ending at once; stopped at '" +
                        m_instanced->states[m_current].name + "'",
                    this);
    StopGraph();
}

void GraphOwner::OnActionEnded(ActionTask* action) {
    if (m_entering || !m_running || m_current < 0 || m_actions[m_current].get() != action) return;
    int next = PickTransition(m_current, action->status());
    if (next < 0)
        Finish();
    else
        Enter(next);
}

// List order is priority. With Failure to A listed before an unconditional Any to B, a success
// goes to B, and a failure goes to A if A's conditions hold, else to B.
int GraphOwner::PickTransition(int state, Status ended) const {
    for (const auto& tr : m_instanced->states[state].transitions) {
        if (tr.status == EndStatus::Success && ended != Status::Success) continue;
        if (tr.status == EndStatus::Failure && ended != Status::Failure) continue;
        bool all = true;
        for (const auto& c : tr.conditions) all = all && Holds(c);
        if (all) return m_instanced->IndexOf(tr.to);
    }
    return -1;
}

bool GraphOwner::Holds(const GraphCondition& c) const {
    const Blackboard::Variable* v = m_blackboard.Find(c.variable);
    if (!v) return false;
    // The text is read as the variable's type: an Int holding 5, with Greater and "3", tests 3 < 5
    // and holds.
    auto want = ParseVariableValue(v->type, c.value);
    if (!want) return false;
    switch (v->type) {
        case VariableType::Bool:
            return Compare<bool>(v->value, c.op, *want);
        case VariableType::Int:
            return Compare<int>(v->value, c.op, *want);
        case VariableType::Float:
            return Compare<float>(v->value, c.op, *want);
        case VariableType::String:
            return Compare<std::string>(v->value, c.op, *want);
        case VariableType::Object:
            return false;
    }
    return false;
}

void GraphOwner::Finish() {
    // The run is closed before the listeners are called, so one of them can start the graph again.
    m_running = false;
    m_current = -1;
    ++m_generation;
    OnFinished.Invoke();
}

}  // namespace Engine::NodeGraph
