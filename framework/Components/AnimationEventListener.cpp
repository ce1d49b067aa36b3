#include "framework/Components/AnimationEventListener.h"

#include "engine/reflection/Registration.h"

namespace Basalt {

void AnimationEventListener::OnEvent(const std::string& key) {
    for (const auto& e : m_eventList) {
        if (e.Key != key) continue;
        const auto listeners = e.OnTrigger;  // a listener may edit the list
        for (const auto& listener : listeners)
            if (listener && listener.TargetAlive()) listener();
        return;
    }
}

}  // namespace Basalt

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Basalt::AnimationEventListener>;

namespace Basalt {

void AnimationEventListener::Event::Reflect(Engine::TypeBuilder<Event>& t) {
    t.Field("Key", &Event::Key);
}

void AnimationEventListener::Reflect(Engine::TypeBuilder<AnimationEventListener>& t) {
    t.Field("m_eventList", &AnimationEventListener::m_eventList);
    t.Method("OnEvent", &AnimationEventListener::OnEvent);
}

}  // namespace Basalt
