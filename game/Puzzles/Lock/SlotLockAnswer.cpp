/*
 * Registers the two references of a combination entry by name, so that they can be set as authored
 * data.
 */
#include "game/Puzzles/Lock/SlotLockAnswer.h"

#include "engine/ui/Image.h"
#include "game/Puzzles/Lock/SlotGroup.h"

namespace Tarn::Puzzles {

void SlotLockAnswer::Reflect(Engine::TypeBuilder<SlotLockAnswer>& t) {
    t.Field("targetGroup", &SlotLockAnswer::targetGroup);
    t.Field("targetAnswer", &SlotLockAnswer::targetAnswer);
}

}  // namespace Tarn::Puzzles
