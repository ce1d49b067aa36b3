/*
 * Exposes the inherited setting fields and the table's own Type to reflection.
 */
#include "game/NPs/NPSettingBase.h"

namespace Tarn {

void NPSettingBase::Reflect(Engine::TypeBuilder<NPSettingBase>& t) {
    t.Base<Settings::SettingBase<NPGroup, NPInfo>>();
    t.Field("Type", &NPSettingBase::Type);
}

}  // namespace Tarn
