/*
 * Reflects the character table purely through its array base, adding no fields.
 */
#include "game/Masterdata/Runtime/Cursor_NPCContainer.h"

namespace Tarn::Masterdata {

void Cursor_NPCContainer::Reflect(Engine::TypeBuilder<Cursor_NPCContainer>& t) {
    t.Base<ArrayContainer<Cursor_NPC>>();
}

}  // namespace Tarn::Masterdata
