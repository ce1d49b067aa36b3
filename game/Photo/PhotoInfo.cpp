#include "game/Photo/PhotoInfo.h"

namespace Tarn {

void PhotoInfo::Reflect(Engine::TypeBuilder<PhotoInfo>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("NP", &PhotoInfo::NP);
    t.Field("Chapter", &PhotoInfo::Chapter);
}

}  // namespace Tarn
