/*
 * Registers the delay and its message, marking the message field with the ActionEventAttribute.
 */
#include "game/Common/GameEvent/DelayActionEvent.h"

namespace Tarn::Common {

void DelayActionEvent::Reflect(Engine::TypeBuilder<DelayActionEvent>& t) {
    t.Field("Delay", &DelayActionEvent::Delay);
    t.Field("Event", &DelayActionEvent::Event).Attribute<ActionEventAttribute>();
}

}  // namespace Tarn::Common
