/*
 * Stamps a shot's metadata with the panorama current at construction.
 */
#include "game/Photo/PhotoGameMeta.h"

#include "game/Panoramas/PanoramaManager.h"

namespace Tarn::PhotographySystem {

PhotoGameMeta::PhotoGameMeta(std::string _npKey, std::string _chapter)
    : chapter(std::move(_chapter)), npKey(std::move(_npKey)) {
    // The manager's state is asked before I() is called, so metadata can also be made before it
    // awakens or after it is destroyed; sceneName then stays empty.
    if (Panoramas::PanoramaManager::IsAwakened() && !Panoramas::PanoramaManager::IsDestroyed())
        if (auto* panoramas = Panoramas::PanoramaManager::I()) sceneName = panoramas->Current();
}

void PhotoGameMeta::Reflect(Engine::TypeBuilder<PhotoGameMeta>& t) {
    t.Field("sceneName", &PhotoGameMeta::sceneName);
    t.Field("chapter", &PhotoGameMeta::chapter);
    t.Field("npKey", &PhotoGameMeta::npKey);
}

}  // namespace Tarn::PhotographySystem
