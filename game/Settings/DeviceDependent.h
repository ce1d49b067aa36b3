#pragma once
// A device setting for one platform.
#include "engine/app/RuntimePlatform.h"
#include "engine/reflection/Reflection.h"
#include "game/Settings/DeviceSetting.h"

namespace Tarn::Settings {

class DeviceDependent {
public:
    Engine::RuntimePlatform Platform = Engine::RuntimePlatform::LinuxPlayer;
    DeviceSetting Setting;

    static void Reflect(Engine::TypeBuilder<DeviceDependent>& t);
};

}  // namespace Tarn::Settings
