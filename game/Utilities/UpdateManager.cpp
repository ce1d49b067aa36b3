#include "game/Utilities/UpdateManager.h"

namespace Tarn {

namespace {
void DoNothing() {}
}  // namespace

const UpdateManager::List& UpdateManager::Empty() {
    // Shared by every instance, so a broadcast never tests for an empty list.
    static const List* list = new List(
        std::make_shared<const std::vector<Engine::Action>>(1, Engine::Action::Static<&DoNothing>()));
    return *list;
}

UpdateManager::List UpdateManager::Append(const List& list, const Engine::Action& a) {
    auto next = std::make_shared<std::vector<Engine::Action>>(*list);
    next->push_back(a);
    return next;
}

UpdateManager::List UpdateManager::RemoveLast(const List& list, const Engine::Action& a) {
    for (size_t i = list->size(); i-- > 0;) {
        if ((*list)[i] == a) {
            auto next = std::make_shared<std::vector<Engine::Action>>(*list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            return next;
        }
    }
    return list;
}

void UpdateManager::RegisterUpdate(const Engine::Action& _action) {
    if (auto* m = I()) m->m_updates = Append(m->m_updates, _action);
}
void UpdateManager::UnregisterUpdate(const Engine::Action& _action) {
    if (auto* m = I()) m->m_updates = RemoveLast(m->m_updates, _action);
}
void UpdateManager::RegisterLateUpdate(const Engine::Action& _action) {
    if (auto* m = I()) m->m_lateUpdates = Append(m->m_lateUpdates, _action);
}
void UpdateManager::UnregisterLateUpdate(const Engine::Action& _action) {
    if (auto* m = I()) m->m_lateUpdates = RemoveLast(m->m_lateUpdates, _action);
}
uint64_t UpdateManager::CurrentTick() {
    auto* m = I();
    return m ? m->m_currentTick : 0;
}

void UpdateManager::Update() {
    List taken = m_updates;
    ++m_currentTick;
    for (const auto& a : *taken) a();
}

void UpdateManager::LateUpdate() {
    List taken = m_lateUpdates;
    for (const auto& a : *taken) a();
}

}  // namespace Tarn
