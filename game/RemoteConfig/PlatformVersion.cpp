/*
 * Binds the record's three strings to the field names that the JSON must use for them to be
 * filled.
 */
#include "game/RemoteConfig/PlatformVersion.h"

namespace Tarn::RemoteConfig {

void PlatformVersion::Reflect(Engine::TypeBuilder<PlatformVersion>& t) {
    t.Field("CurrentVersion", &PlatformVersion::CurrentVersion);
    t.Field("AllowedVersion", &PlatformVersion::AllowedVersion);
    t.Field("StoreUrl", &PlatformVersion::StoreUrl);
}

}  // namespace Tarn::RemoteConfig
