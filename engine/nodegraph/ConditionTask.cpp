#include "engine/nodegraph/ConditionTask.h"

#include <memory>

#include "engine/async/Task.h"

namespace Engine::NodeGraph {

namespace {
// The yielded answer lapses on the next frame unless the node is gone or yielded again since.
Task<void> Flip(std::weak_ptr<ObjState> life, int* yield, unsigned* generation, unsigned mine) {
    co_await Yield();
    auto alive = life.lock();
    if (!alive || !alive->alive || *generation != mine) co_return;
    *yield = -1;
}
}  // namespace

void ConditionTask::Enable() {
    if (m_enabled) return;
    m_enabled = true;
    OnEnable();
}

void ConditionTask::Disable() {
    if (!m_enabled) return;
    m_enabled = false;
    m_yield = -1;
    OnDisable();
}

bool ConditionTask::Check() {
    if (m_yield != -1) return m_yield == 1;
    return OnCheck();
}

void ConditionTask::YieldReturn(bool value) {
    if (!m_enabled) return;
    m_yield = value ? 1 : 0;
    unsigned mine = ++m_yieldGeneration;
    Flip(m_life.State(), &m_yield, &m_yieldGeneration, mine).Forget();
}

}  // namespace Engine::NodeGraph
