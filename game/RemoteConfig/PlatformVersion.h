#pragma once
// The remote version record of one build environment, read from JSON by field name.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::RemoteConfig {

class PlatformVersion {
public:
    std::string CurrentVersion;  // the newest version
    std::string AllowedVersion;  // the oldest version still played without a forced update
    std::string StoreUrl;

    static void Reflect(Engine::TypeBuilder<PlatformVersion>& t);
};

}  // namespace Tarn::RemoteConfig
