#include "engine/rx/Subscription.h"

#include "engine/core/MonoBehaviour.h"

namespace Engine::Rx {

const Subscription& Subscription::AddTo(MonoBehaviour* component) const {
    if (!component || !component->IsAlive()) {
        Dispose();
        return *this;
    }
    Subscription self = *this;
    component->GetCancellationTokenOnDestroy().Register([self] { self.Dispose(); });
    return *this;
}

}  // namespace Engine::Rx
