/*
 * Registers the message's four fields by name, both enumerations as numbers, so renaming an
 * enumerator leaves stored messages readable.
 */
#include "game/Common/GameEvent/ActionEvent.h"

namespace Tarn::Common {

void ActionEvent::Reflect(Engine::TypeBuilder<ActionEvent>& t) {
    t.Field("Type", &ActionEvent::Type).EnumsAsNumbers();
    t.Field("State", &ActionEvent::State).EnumsAsNumbers();
    t.Field("PrevNP", &ActionEvent::PrevNP);
    t.Field("Value", &ActionEvent::Value);
}

}  // namespace Tarn::Common
