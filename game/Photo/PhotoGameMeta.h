#pragma once
// The game context of a shot: the panorama it was taken in, the chapter's name ("Ch3") and the
// interactive point photographed (empty for landscape photos). Minimal for now: the panorama
// manager fills sceneName once it is there.
#include <string>
#include <utility>

#include "engine/reflection/Reflection.h"

namespace Tarn::PhotographySystem {

class PhotoGameMeta {
public:
    PhotoGameMeta() = default;
    PhotoGameMeta(std::string _npKey, std::string _chapter)
        : chapter(std::move(_chapter)), npKey(std::move(_npKey)) {}

    std::string sceneName;
    std::string chapter;
    std::string npKey;

    static void Reflect(Engine::TypeBuilder<PhotoGameMeta>& t);
};

}  // namespace Tarn::PhotographySystem
