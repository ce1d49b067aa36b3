#include "game/NPs/NPManager.h"

#include "engine/core/Debug.h"
#include "game/NPs/NPHandlerBase.h"

namespace Tarn {

void NPManager::Register(NPHandlerBase* handler) {
    if (!handler) return;
    m_handlers[handler->Key()] = Engine::Ref<NPHandlerBase>(handler);
}

void NPManager::Unregister(NPHandlerBase* handler) {
    if (!handler) return;
    auto it = m_handlers.find(handler->Key());
    if (it != m_handlers.end() && (it->second == handler || !it->second)) m_handlers.erase(it);
}

NPHandlerBase* NPManager::GetHandler(std::string_view key) const {
    auto it = m_handlers.find(key);
    if (it == m_handlers.end() || !it->second) {
        Engine::Debug::LogWarning("[NPManager] no handler for NP " + std::string(key));
        return nullptr;
    }
    return it->second.get();
}

Engine::Tween NPManager::DoFocus(std::string_view key, bool isTween, float time,
                                 std::function<void()> fnComplete) {
    (void)isTween;
    (void)time;
    NPHandlerBase* handler = GetHandler(key);
    if (!handler) {
        if (fnComplete) fnComplete();
        return {};
    }
    // Turning needs the view manager; until then the turn is immediate.
    if (fnComplete) fnComplete();
    return {};
}

}  // namespace Tarn
