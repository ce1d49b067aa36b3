#pragma once
// Maps the text key of an animation event to a content-configured listener list. Animation
// events call OnEvent by name (it is in the type's method table).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/PersistentEvent.h"

namespace Basalt {

class AnimationEventListener : public Engine::MonoBehaviour {
public:
    struct Event {
        std::string Key;
        std::shared_ptr<Engine::PersistentEvent<>> OnTrigger;
    };

    // The first entry whose key equals `key` (exactly) calls its listeners; anything missing
    // does nothing.
    void OnEvent(const std::string& key);

    std::optional<std::vector<Event>> m_eventList;

    static void Reflect(Engine::TypeBuilder<AnimationEventListener>& t) {
        t.Method("OnEvent", &AnimationEventListener::OnEvent);
    }
};

inline const Engine::RegisterComponent<AnimationEventListener> kAnimationEventListenerComponent;

}  // namespace Basalt
