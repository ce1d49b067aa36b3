#include "framework/Utilities/CoroutineManager.h"

#include <algorithm>

namespace Basalt {

void CoroutineManager::RemoveAction(const Engine::Action& action) {
    auto it = std::find(m_actions.begin(), m_actions.end(), action);
    if (it != m_actions.end()) m_actions.erase(it);
}

void CoroutineManager::Update() {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        Engine::Action a = m_actions[i];  // the action may remove itself
        a();
    }
}

}  // namespace Basalt
