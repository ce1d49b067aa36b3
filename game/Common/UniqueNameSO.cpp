/*
 * Adds no fields of its own to those of ScriptableObject.
 */
#include "game/Common/UniqueNameSO.h"

namespace Tarn::Common {

void UniqueNameSO::Reflect(Engine::TypeBuilder<UniqueNameSO>& t) {
    t.Base<Engine::ScriptableObject>();
}

}  // namespace Tarn::Common
