#include "game/Input/Touch/TapBehaviour.h"

#include "engine/core/Time.h"
#include "game/Input/InputManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Inputs::Touch {

void TapBehaviour::TouchBegan(const std::shared_ptr<Touch>& touch) {
    m_touchBeganTime = Engine::Time::timeAsDouble();
    m_touchBeganPosition = touch->position;
}

void TapBehaviour::TouchMoved(const std::shared_ptr<Touch>&) {}

void TapBehaviour::TouchEnded(const std::shared_ptr<Touch>& touch) {
    const TARNInputSettings& s = InputManager::setting();
    const float elapsed = static_cast<float>(Engine::Time::timeAsDouble() - m_touchBeganTime);
    const float distance2 = (touch->position - m_touchBeganPosition).sqrMagnitude();
    if (elapsed < s.MaximumTapTime && distance2 < s.MaximumTapDistance * s.MaximumTapDistance) {
        m_touchEventCache.Touch = touch;
        // Raised from a copy: handlers get a reference, and one that reaches back into this
        // behaviour must not change what the later ones read.
        const auto e = m_touchEventCache;
        Tarn::Utilities::DomainEvents::Raise(e);
    }
}

void TapBehaviour::Reflect(Engine::TypeBuilder<TapBehaviour>&) {}

}  // namespace Tarn::Inputs::Touch
