/*
 * Turns a flag's state into one of two configurable events.
 */
#include "game/Flags/FlagChanger_Action.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Flag {

namespace {
const Engine::RegisterComponent<FlagChanger_Action> kFlagChangerActionComponent;
}

void FlagChanger_Action::UpdateTarget(bool isTrue) {
    // Start calls this as well, so a flag that is false at the beginning already fires
    // DisableAction.
    if (isTrue)
        EnableAction.Invoke();
    else
        DisableAction.Invoke();
}

void FlagChanger_Action::Reflect(Engine::TypeBuilder<FlagChanger_Action>& t) {
    t.Base<FlagChangerBase>();
}

}  // namespace Tarn::Flag
