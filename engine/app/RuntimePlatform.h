#pragma once
// The platforms a build can run on; Application::platform() says which one this is.
#include <cstdint>
#include <string_view>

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

// The folder name a platform's built content lives under ("" for a platform without one).
constexpr std::string_view PlatformFolderName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXPlayer:
            return "StandaloneOSX";
        case RuntimePlatform::WindowsPlayer:
            return "StandaloneWindows";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::LinuxPlayer:
            return "StandaloneLinux";
    }
    return "";
}

}  // namespace Engine
