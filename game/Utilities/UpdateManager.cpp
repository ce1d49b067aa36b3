/*
 * Keeps two callback lists and invokes one in Update and the other in LateUpdate. The static
 * methods reach them through the singleton and change nothing when I() gives null.
 */
#include "game/Utilities/UpdateManager.h"

namespace Tarn {

namespace {
void DoNothing() {}
}  // namespace

UpdateManager::UpdateManager() {
    m_updates.Add(Engine::Action::Static<&DoNothing>());
    m_lateUpdates.Add(Engine::Action::Static<&DoNothing>());
}

void UpdateManager::RegisterUpdate(const Engine::Action& _action) {
    if (auto* m = I()) m->m_updates.Add(_action);
}
void UpdateManager::UnregisterUpdate(const Engine::Action& _action) {
    if (auto* m = I()) m->m_updates.RemoveLast(_action);
}
void UpdateManager::RegisterLateUpdate(const Engine::Action& _action) {
    if (auto* m = I()) m->m_lateUpdates.Add(_action);
}
void UpdateManager::UnregisterLateUpdate(const Engine::Action& _action) {
    if (auto* m = I()) m->m_lateUpdates.RemoveLast(_action);
}
uint64_t UpdateManager::CurrentTick() {
    auto* m = I();
    return m ? m->m_currentTick : 0;
}

void UpdateManager::Update() {
    // Counted before the broadcast, so callbacks in the first frame read 1; LateUpdate leaves the
    // count alone and its callbacks read the same number.
    ++m_currentTick;
    m_updates.Invoke();
}

void UpdateManager::LateUpdate() {
    m_lateUpdates.Invoke();
}

}  // namespace Tarn
