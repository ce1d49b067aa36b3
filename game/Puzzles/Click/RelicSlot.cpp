/*
 * Hides the slot's object when its relic is set and shows it again when called with false.
 */
#include "game/Puzzles/Click/RelicSlot.h"

#include "engine/core/GameObject.h"

namespace Tarn::Puzzles {

void RelicSlot::OnSetUp(bool isSetUp) {
    gameObject()->SetActive(!isSetUp);
}

void RelicSlot::Reflect(Engine::TypeBuilder<RelicSlot>& t) {
    t.Field("Target", &RelicSlot::Target);
}

}  // namespace Tarn::Puzzles
