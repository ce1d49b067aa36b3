/*
 * Reflects the characters' setting through its base, adding no fields.
 */
#include "game/NPs/NPCSetting.h"

namespace Tarn {

void NPCSetting::Reflect(Engine::TypeBuilder<NPCSetting>& t) {
    t.Base<NPSettingBase>();
}

}  // namespace Tarn
