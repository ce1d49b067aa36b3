#include "framework/Components/AnimationEventListener.h"

namespace Basalt {

void AnimationEventListener::OnEvent(const std::string& key) {
    if (!m_eventList) return;
    for (const Event& e : *m_eventList) {
        if (e.Key != key) continue;
        if (e.OnTrigger) e.OnTrigger->Invoke();
        return;
    }
}

}  // namespace Basalt
