/*
 * Describes a close-up's points, tap sound and cursor to reflection, on top of the InfoBase data.
 */
#include "game/CloseUp/CloseUpInfo.h"

namespace Tarn {

void CloseUpInfo::Reflect(Engine::TypeBuilder<CloseUpInfo>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("NPs", &CloseUpInfo::NPs);
    t.Field("clickSound", &CloseUpInfo::clickSound);
    t.Field("cursorTarget", &CloseUpInfo::cursorTarget);
}

}  // namespace Tarn
