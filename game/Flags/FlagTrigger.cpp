/*
 * Turns scene calls into flag messages on the event bus; the trigger writes no flag value itself
 * and keeps no state beyond its key.
 */
#include "game/Flags/FlagTrigger.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Flag {

namespace {
// Has internal linkage and exists for what its constructor does at program start.
const Engine::RegisterComponent<FlagTrigger> kFlagTriggerComponent;
}

void FlagTrigger::SetValue(bool isTrue) {
    if (m_flagKey.empty()) return;
    auto state = isTrue ? Common::ActionState::End : Common::ActionState::Start;
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Flag, state, m_flagKey));
}

void FlagTrigger::Reflect(Engine::TypeBuilder<FlagTrigger>& t) {
    t.Field("m_flagKey", &FlagTrigger::m_flagKey);
}

}  // namespace Tarn::Flag
