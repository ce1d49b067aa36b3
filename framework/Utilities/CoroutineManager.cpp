#include "framework/Utilities/CoroutineManager.h"

namespace Basalt {

void CoroutineManager::RemoveAction(const Engine::Action& action) {
    m_actions.Remove(action);
}

void CoroutineManager::Update() {
    m_actions.Invoke();
}

}  // namespace Basalt
