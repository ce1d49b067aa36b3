/*
 * Lists the pattern row's two strings for reflection, after the fields of its base row.
 */
#include "game/Settings/TempleteInfo.h"

namespace Tarn::Settings {

void TempleteInfo::Reflect(Engine::TypeBuilder<TempleteInfo>& t) {
    t.Base<InfoBase>();
    t.Field("Param1", &TempleteInfo::Param1);
    t.Field("Param2", &TempleteInfo::Param2);
}

}  // namespace Tarn::Settings
