#pragma once
// A game event that lives as a shared asset: scene objects and graphs raise it, listeners
// registered on it hear every raise, in registration order. A raise calls the listeners of that
// moment; one added during a raise is heard from the next raise, one removed during a raise or
// gone meanwhile is not called.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/events/IGameEventListener.h"

namespace Engine {

class GameEvent : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "GameEvent"; }

    void RegisterListener(IGameEventListener* listener) {
        if (listener) m_listeners.push_back(Entry{listener, listener->GetLifetime().State()});
    }
    // Removes the earliest registration of the listener.
    void UnregisterListener(IGameEventListener* listener) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
            if (it->listener == listener) {
                m_listeners.erase(it);
                return;
            }
    }
    void Raise() {
        auto snapshot = m_listeners;
        for (const auto& e : snapshot) {
            auto life = e.life.lock();
            if (!life || !life->alive || !IsRegistered(e.listener)) continue;
            e.listener->OnEventRaised();
        }
    }
    size_t ListenerCount() const { return m_listeners.size(); }

private:
    struct Entry {
        IGameEventListener* listener;
        std::weak_ptr<ObjState> life;
    };
    bool IsRegistered(const IGameEventListener* l) const {
        for (const auto& e : m_listeners)
            if (e.listener == l) return true;
        return false;
    }
    std::vector<Entry> m_listeners;
};

}  // namespace Engine
