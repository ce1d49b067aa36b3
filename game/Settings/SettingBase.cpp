/*
 * Reflects the non-generic settings asset, which adds no fields to ScriptableObject.
 */
#include "game/Settings/SettingBase.h"

namespace Tarn::Settings {

void SettingBase<void, void>::Reflect(Engine::TypeBuilder<SettingBase>& t) {
    t.Base<Engine::ScriptableObject>();
}

}  // namespace Tarn::Settings
