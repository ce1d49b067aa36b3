/*
 * Picks out the one tap that gets a special reaction and plays it. CountCalculateCount runs first,
 * and Play follows when it returns true.
 */
#include "game/NPs/NPClickCounter.h"

#include <memory>

#include "game/Common/GameEvent/ActionEvent.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

void NPClickCounter::Reflect(Engine::TypeBuilder<NPClickCounter>& t) {
    t.Field("m_targetCount", &NPClickCounter::m_targetCount);
    t.Field("m_osKey", &NPClickCounter::m_osKey);
    t.Field("CompleteEvent", &NPClickCounter::CompleteEvent);
}

bool NPClickCounter::CountCalculateCount() {
    // With a target of 3, taps one and two return false, tap three returns true, and later taps
    // stop here with the counter left at 3.
    if (m_counter >= m_targetCount) return false;
    ++m_counter;
    return m_counter == m_targetCount;
}

void NPClickCounter::Play(NPHandlerBase* handler) {
    if (!handler) return;
    // The turn may finish after this component is destroyed, so the callback holds a Ref and
    // checks it.
    Engine::Ref<NPClickCounter> self(this);
    handler->DoFocus(true, -1, [self] {
        NPClickCounter* counter = self.get();
        if (!counter) return;
        counter->CompleteEvent.Invoke();
        if (!counter->m_osKey.empty())
            Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
                Common::ActionType::OS_Lower, Common::ActionState::Start, counter->m_osKey));
    });
}

}  // namespace Tarn
