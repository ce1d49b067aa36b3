#pragma once
// The game context of a shot: the panorama it was taken in, the chapter's name ("Ch3") and the
// interactive point photographed (empty for landscape photos).
#include <string>
#include <utility>

#include "engine/reflection/Reflection.h"

namespace Tarn::PhotographySystem {

class PhotoGameMeta {
public:
    PhotoGameMeta() = default;
    // A shot taken now: sceneName is the current panorama ("" when none is loaded).
    PhotoGameMeta(std::string _npKey, std::string _chapter);

    std::string sceneName;
    std::string chapter;
    std::string npKey;

    static void Reflect(Engine::TypeBuilder<PhotoGameMeta>& t);
};

}  // namespace Tarn::PhotographySystem
