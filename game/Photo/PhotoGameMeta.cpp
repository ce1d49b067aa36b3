#include "game/Photo/PhotoGameMeta.h"

namespace Tarn::PhotographySystem {

void PhotoGameMeta::Reflect(Engine::TypeBuilder<PhotoGameMeta>& t) {
    t.Field("sceneName", &PhotoGameMeta::sceneName);
    t.Field("chapter", &PhotoGameMeta::chapter);
    t.Field("npKey", &PhotoGameMeta::npKey);
}

}  // namespace Tarn::PhotographySystem
