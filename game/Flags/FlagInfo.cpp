/*
 * Describes a flag row to reflection through its base alone.
 */
#include "game/Flags/FlagInfo.h"

namespace Tarn::Flag {

void FlagInfo::Reflect(Engine::TypeBuilder<FlagInfo>& t) {
    t.Base<Settings::InfoBase>();
}

}  // namespace Tarn::Flag
