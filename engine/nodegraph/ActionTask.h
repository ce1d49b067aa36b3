#pragma once
// An action node of a node graph: Execute runs it; it stays running until it ends itself with
// EndAction (at once, or later). Inside a state machine the owner hears the end and moves on.
#include <string>
#include <utility>
#include <vector>

#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class GameObject;
}

namespace Engine::NodeGraph {

class BBParameterBase;
class GraphOwner;

enum class Status { Resting = 0, Running = 1, Success = 2, Failure = 3 };

class ActionTask {
public:
    virtual ~ActionTask() = default;
    virtual std::string info() const { return ""; }

    // Called by the graph; the status after OnExecute returned.
    Status Execute();
    // Called by the graph when it leaves a running action (stop, restart).
    void Stop();
    Status status() const { return m_status; }
    bool isRunning() const { return m_status == Status::Running; }

    // The parameters graph content can bind to blackboard variables, by name.
    virtual std::vector<std::pair<std::string, BBParameterBase*>> Parameters() { return {}; }

    // The component running the graph (null outside one) and its object.
    GraphOwner* owner() const { return m_owner; }
    GameObject* agent() const;

    static void Reflect(TypeBuilder<ActionTask>&);

protected:
    virtual void OnExecute() {}
    virtual void OnStop() {}
    void EndAction(bool success = true);

private:
    friend class GraphOwner;
    Status m_status = Status::Resting;
    GraphOwner* m_owner = nullptr;
};

inline const AutoRegister<ActionTask> kActionTaskType;

}  // namespace Engine::NodeGraph
