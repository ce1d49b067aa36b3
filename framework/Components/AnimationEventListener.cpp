#include "framework/Components/AnimationEventListener.h"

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
