/*
 * Lists both device tunables for reflection, each under the same name as its member.
 */
#include "game/Settings/DeviceSetting.h"

namespace Tarn::Settings {

void DeviceSetting::Reflect(Engine::TypeBuilder<DeviceSetting>& t) {
    t.Field("InputOffset", &DeviceSetting::InputOffset);
    t.Field("TargetFPS", &DeviceSetting::TargetFPS);
}

}  // namespace Tarn::Settings
