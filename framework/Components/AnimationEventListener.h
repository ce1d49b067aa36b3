#pragma once
// Maps the text key of an animation event to a list of listeners. Animation events reach it by
// calling its registered method "OnEvent" with the event's string parameter.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Callback.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Basalt {

class AnimationEventListener : public Engine::MonoBehaviour {
public:
    struct Event {
        std::string Key;
        std::vector<Engine::Action> OnTrigger;  // listeners without arguments

        static void Reflect(Engine::TypeBuilder<Event>& t);
    };

    std::vector<Event> m_eventList;

    // Calls the listeners of the first entry whose Key equals `key` (ordinal); a key without an
    // entry does nothing. Listeners whose target is gone are passed over.
    void OnEvent(const std::string& key);

    static void Reflect(Engine::TypeBuilder<AnimationEventListener>& t);
};

// Registered at start-up, so content can attach it and animation events find its method table.
inline const Engine::RegisterComponent<AnimationEventListener> kAnimationEventListenerComponent;

}  // namespace Basalt
