/*
 * Waits for the End event of one flag and answers it with a single OS_Lower Start event carrying
 * osKey. Start subscribes, OnAction filters and raises, and OnDestroy unsubscribes.
 */
#include "game/SceneHooks/FlagOSHook.h"

#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<FlagOSHook> kFlagOSHookComponent;
}

void FlagOSHook::Reflect(Engine::TypeBuilder<FlagOSHook>& t) {
    t.Field("flagKey", &FlagOSHook::flagKey);
    t.Field("osKey", &FlagOSHook::osKey);
}

void FlagOSHook::Start() {
    m_listening = true;
    Utilities::DomainEvents::Register<&FlagOSHook::OnAction>(this);
}

void FlagOSHook::OnDestroy() {
    if (m_listening) Utilities::DomainEvents::Unregister<&FlagOSHook::OnAction>(this);
    m_listening = false;
}

void FlagOSHook::OnAction(const std::shared_ptr<Common::ActionEvent>& action) {
    // A blank key switches the hook off; without this test, an empty flagKey would match an event
    // with an empty value.
    if (m_shown || flagKey.empty() || osKey.empty()) return;
    if (action->Type != Common::ActionType::Flag || action->State != Common::ActionState::End) return;
    if (action->Value != flagKey) return;
    // Set before raising, so that the same flag event arriving during the call cannot raise the
    // line twice.
    m_shown = true;
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(Common::ActionType::OS_Lower,
                                                                         Common::ActionState::Start, osKey));
}

}  // namespace Tarn
