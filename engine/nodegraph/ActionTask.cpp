#include "engine/nodegraph/ActionTask.h"

namespace Engine::NodeGraph {

Status ActionTask::Execute() {
    m_status = Status::Running;
    OnExecute();
    return m_status;
}

void ActionTask::EndAction(bool success) {
    if (m_status != Status::Running) return;
    m_status = success ? Status::Success : Status::Failure;
}

}  // namespace Engine::NodeGraph
