#pragma once
// Device tunables; GameSetting::Device is the one in use.
#include <cstdint>

#include "engine/loop/WorldReset.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Settings {

class DeviceSetting {
public:
    // The shared fallback instance, with the defaults below.
    static DeviceSetting& Default() {
        static DeviceSetting instance;
        [[maybe_unused]] static const bool reset =
            Engine::WorldReset::Register([] { instance = DeviceSetting(); });
        return instance;
    }

    Engine::Vector2 InputOffset{0, 0};  // not read
    int32_t TargetFPS = 30;             // the frame rate requested at start-up

    static void Reflect(Engine::TypeBuilder<DeviceSetting>& t);
};

}  // namespace Tarn::Settings
