/*
 * Reflects the table purely through its array base, adding no fields.
 */
#include "game/Masterdata/Runtime/CloseupRelationsContainer.h"

namespace Tarn::Masterdata {

void CloseupRelationsContainer::Reflect(Engine::TypeBuilder<CloseupRelationsContainer>& t) {
    t.Base<ArrayContainer<CloseupRelations>>();
}

}  // namespace Tarn::Masterdata
