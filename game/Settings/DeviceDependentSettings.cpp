/*
 * Reflects the asset base and then the list of per-platform entries, which are held by value.
 */
#include "game/Settings/DeviceDependentSettings.h"

namespace Tarn::Settings {

void DeviceDependentSettings::Reflect(Engine::TypeBuilder<DeviceDependentSettings>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("DeviceSettings", &DeviceDependentSettings::DeviceSettings);
}

}  // namespace Tarn::Settings
