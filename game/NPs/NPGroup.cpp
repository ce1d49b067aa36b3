/*
 * Reflects a point group through its base, adding no fields.
 */
#include "game/NPs/NPGroup.h"

namespace Tarn {

void NPGroup::Reflect(Engine::TypeBuilder<NPGroup>& t) {
    t.Base<Settings::GroupBase<NPInfo>>();
}

}  // namespace Tarn
