#include "engine/rx/Subscription.h"

#include "engine/core/MonoBehaviour.h"

namespace Engine::Rx {

const Subscription& Subscription::AddTo(MonoBehaviour* component) const {
    if (!component || !component->IsAlive()) {
        Dispose();
        return *this;
    }
    if (IsDisposed()) return *this;
    Subscription self = *this;
    CancellationToken token = component->GetCancellationTokenOnDestroy();
    int id = token.Register([self] { self.Dispose(); });
    if (id == 0) return *this;  // the token had been canceled: disposed at once
    // Disposing takes the registration back, so a component that outlives many subscriptions
    // does not keep one callback per subscription it ever had.
    Core& core = *m_state->core;
    core.onDispose = [previous = std::move(core.onDispose), token, id] {
        token.Unregister(id);
        if (previous) previous();
    };
    return *this;
}

}  // namespace Engine::Rx
