#pragma once
// A game event that lives as a shared asset: scene objects and graphs raise it, listeners
// registered on it hear every raise, in registration order. A raise calls the listeners of that
// moment; one added during a raise is heard from the next raise, one removed during a raise or
// gone meanwhile is not called.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/events/IGameEventListener.h"
#include "engine/events/ListenerList.h"

namespace Engine {

class GameEvent : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "GameEvent"; }
    // No fields: content names an event asset, and the asset's identity is what matters.
    static void Reflect(TypeBuilder<GameEvent>& t);

    void RegisterListener(IGameEventListener* listener) {
        if (listener) m_listeners.Add(Of(listener));
    }
    // Removes the earliest registration of the listener.
    void UnregisterListener(IGameEventListener* listener) {
        if (listener) m_listeners.Remove(Of(listener));
    }
    // Listeners gone without unregistering are skipped and leave the list when the raise ends.
    void Raise() { m_listeners.Invoke(); }
    size_t ListenerCount() const { return m_listeners.Count(); }

private:
    static Action Of(IGameEventListener* listener) {
        return Action::Bind<&IGameEventListener::OnEventRaised>(listener);
    }
    ListenerList<> m_listeners{WalkRule::Live};
};

inline const AutoRegister<GameEvent> kGameEventType;

}  // namespace Engine
