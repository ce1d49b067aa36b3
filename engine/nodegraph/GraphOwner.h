#pragma once
// The component that runs a state machine graph on its object. It copies the graph's actions
// (several owners may share one asset), fills its blackboard from the graph's variables, binds
// each action's parameters, and runs from the start state: a state runs its action; when the
// action ends, the state's first transition that holds is taken; when none holds the graph
// finishes (OnFinished). Runs on Start unless playOnStart is off; stops when disabled.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/nodegraph/Blackboard.h"
#include "engine/nodegraph/StateMachineGraph.h"

namespace Engine::NodeGraph {

class GraphOwner : public MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "GraphOwner"; }

    std::shared_ptr<StateMachineGraph> graph;
    bool playOnStart = true;

    // Raised when the graph finishes (no transition held), not when it is stopped.
    ListenerList<> OnFinished;

    // Starts the graph from its start state; false (logged) when there is no valid graph.
    // Resets the blackboard to the graph's starting values.
    bool StartGraph();
    // Leaves the running state (its action is stopped) and starts over, keeping the blackboard.
    bool Restart();
    void StopGraph();

    bool isRunning() const { return m_running; }
    // The running state's name, or "" when not running.
    std::string currentStateName() const;
    Blackboard& blackboard() { return m_blackboard; }
    // The running copy of a state's action (null when not started or no such state).
    ActionTask* GetAction(const std::string& state) const;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<GraphOwner>&);

protected:
    // After the blackboard is ready and before the start state runs (StartGraph, Restart): the
    // place to write what the first action must already read.
    virtual void OnGraphStarting() {}

private:
    friend class ActionTask;
    bool Instantiate();
    void Enter(int state);
    void OnActionEnded(ActionTask* action);
    int PickTransition(int state, Status ended) const;
    bool Holds(const GraphCondition& c) const;
    void Finish();

    Blackboard m_blackboard;
    std::vector<std::shared_ptr<ActionTask>> m_actions;
    std::shared_ptr<StateMachineGraph> m_instanced;  // the graph m_actions were copied from
    int m_current = -1;
    bool m_running = false;
    bool m_entering = false;
    unsigned m_generation = 0;
};

inline const RegisterComponent<GraphOwner> kGraphOwnerComponent;

}  // namespace Engine::NodeGraph
