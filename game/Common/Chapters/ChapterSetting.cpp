/*
 * Reflects the chapter list on top of its ScriptableObject base.
 */
#include "game/Common/Chapters/ChapterSetting.h"

namespace Tarn::Common {

void ChapterSetting::Reflect(Engine::TypeBuilder<ChapterSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Infos", &ChapterSetting::Infos);
}

}  // namespace Tarn::Common
