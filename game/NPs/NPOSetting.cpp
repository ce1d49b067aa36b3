/*
 * Passes only the base type's reflection on and adds no fields.
 */
#include "game/NPs/NPOSetting.h"

namespace Tarn {

void NPOSetting::Reflect(Engine::TypeBuilder<NPOSetting>& t) {
    t.Base<NPSettingBase>();
}

}  // namespace Tarn
