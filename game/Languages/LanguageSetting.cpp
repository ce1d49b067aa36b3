#include "game/Languages/LanguageSetting.h"

namespace Tarn::Languages {

void LanguageSetting::Reflect(Engine::TypeBuilder<LanguageSetting>& t) {
    t.Base<Engine::ScriptableObject>();
}

}  // namespace Tarn::Languages
