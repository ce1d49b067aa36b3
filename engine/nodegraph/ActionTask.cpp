/*
 * Keeps an action's status in step with its reports to the owner: Execute starts a run, and Stop
 * or EndAction closes it once.
 */
#include "engine/nodegraph/ActionTask.h"

#include "engine/nodegraph/GraphOwner.h"
#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<Engine::NodeGraph::ActionTask>;

namespace Engine::NodeGraph {

void ActionTask::Reflect(TypeBuilder<ActionTask>&) {}

Status ActionTask::Execute() {
    m_status = Status::Running;
    OnExecute();
    return m_status;
}

void ActionTask::Stop() {
    if (m_status != Status::Running) return;
    m_status = Status::Resting;
    OnStop();
}

void ActionTask::EndAction(bool success) {
    // A late or repeated end is dropped here, as is one made from OnStop, because Stop sets
    // Resting first.
    if (m_status != Status::Running) return;
    m_status = success ? Status::Success : Status::Failure;
    if (m_owner) m_owner->OnActionEnded(this);
}

GameObject* ActionTask::agent() const {
    return m_owner ? m_owner->gameObject() : nullptr;
}

}  // namespace Engine::NodeGraph
