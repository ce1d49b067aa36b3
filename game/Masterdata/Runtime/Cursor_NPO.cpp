/*
 * Reflects the row through its base, adding no fields here.
 */
#include "game/Masterdata/Runtime/Cursor_NPO.h"

namespace Tarn::Masterdata {

void Cursor_NPO::Reflect(Engine::TypeBuilder<Cursor_NPO>& t) {
    t.Base<Cursor_NPOBase>();
}

}  // namespace Tarn::Masterdata
