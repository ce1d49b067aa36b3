#pragma once
// Per-platform device settings. Nothing reads them while the game runs: GameSetting::Device is
// the one device setting in use.
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Settings/DeviceDependent.h"

namespace Tarn::Settings {

class DeviceDependentSettings : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "DeviceDependentSettings"; }

    std::vector<DeviceDependent> DeviceSettings;

    static void Reflect(Engine::TypeBuilder<DeviceDependentSettings>& t);
};

inline const Engine::AutoRegister<DeviceDependentSettings> kDeviceDependentSettingsType;

}  // namespace Tarn::Settings
