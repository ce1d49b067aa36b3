/*
 * Describes the row to reflection through its base alone, adding no fields.
 */
#include "game/Masterdata/Runtime/CloseupRelations.h"

namespace Tarn::Masterdata {

void CloseupRelations::Reflect(Engine::TypeBuilder<CloseupRelations>& t) {
    t.Base<CloseupRelationsBase>();
}

}  // namespace Tarn::Masterdata
