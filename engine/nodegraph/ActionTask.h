#pragma once
// An action node of a node graph: Execute runs it; it stays running until it ends itself with
// EndAction (at once, or later).
#include <string>

namespace Engine::NodeGraph {

enum class Status { Resting = 0, Running = 1, Success = 2, Failure = 3 };

class ActionTask {
public:
    virtual ~ActionTask() = default;
    virtual std::string info() const { return ""; }

    // Called by the graph; the status after OnExecute returned.
    Status Execute();
    Status status() const { return m_status; }
    bool isRunning() const { return m_status == Status::Running; }

protected:
    virtual void OnExecute() {}
    void EndAction(bool success = true);

private:
    Status m_status = Status::Resting;
};

}  // namespace Engine::NodeGraph
