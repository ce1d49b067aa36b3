/*
 * Reflects the object table purely through its array base, adding no fields.
 */
#include "game/Masterdata/Runtime/Cursor_NPOContainer.h"

namespace Tarn::Masterdata {

void Cursor_NPOContainer::Reflect(Engine::TypeBuilder<Cursor_NPOContainer>& t) {
    t.Base<ArrayContainer<Cursor_NPO>>();
}

}  // namespace Tarn::Masterdata
