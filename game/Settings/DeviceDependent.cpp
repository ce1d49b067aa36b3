/*
 * Registers the platform tag and its nested DeviceSetting value with reflection under their member
 * names.
 */
#include "game/Settings/DeviceDependent.h"

namespace Tarn::Settings {

void DeviceDependent::Reflect(Engine::TypeBuilder<DeviceDependent>& t) {
    t.Field("Platform", &DeviceDependent::Platform);
    t.Field("Setting", &DeviceDependent::Setting);
}

}  // namespace Tarn::Settings
