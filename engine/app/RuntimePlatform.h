#pragma once
// The platforms a build can run on; Application::platform() says which one this is.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Engine {

enum class RuntimePlatform : int32_t {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 3,
    IPhonePlayer = 4,
};

template <>
struct EnumInfo<RuntimePlatform> {
    using enum RuntimePlatform;
    static constexpr EnumEntry<RuntimePlatform> entries[] = {
        {"LinuxPlayer", LinuxPlayer}, {"WindowsPlayer", WindowsPlayer}, {"OSXPlayer", OSXPlayer},
        {"Android", Android},         {"IPhonePlayer", IPhonePlayer},
    };
};

}  // namespace Engine
