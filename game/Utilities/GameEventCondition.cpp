#include "game/Utilities/GameEventCondition.h"

namespace Tarn {

std::string GameEventCondition::info() const {
    return "Trigger " + (gameEvent ? gameEvent->name() : std::string());
}

void GameEventCondition::OnEnable() {
    if (!m_listener) {
        // Made once and reused for every later enabling; the subscription lives with the node.
        m_listener = std::make_unique<RxGameEventListener>();
        m_subscription = m_listener->rxSubject.Subscribe([this](Engine::Rx::Unit) { YieldReturn(true); });
    }
    if (gameEvent) gameEvent->RegisterListener(m_listener.get());
}

void GameEventCondition::OnDisable() {
    if (gameEvent && m_listener) gameEvent->UnregisterListener(m_listener.get());
}

}  // namespace Tarn
