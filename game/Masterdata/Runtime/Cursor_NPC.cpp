/*
 * Reflects the row through its base, adding no fields here.
 */
#include "game/Masterdata/Runtime/Cursor_NPC.h"

namespace Tarn::Masterdata {

void Cursor_NPC::Reflect(Engine::TypeBuilder<Cursor_NPC>& t) {
    t.Base<Cursor_NPCBase>();
}

}  // namespace Tarn::Masterdata
