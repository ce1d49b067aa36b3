#pragma once
// The tint one panorama of a chapter is shown with.
#include <string>

#include "engine/math/Color.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Common {

class PanoramaPostEffectSetting {
public:
    std::string Panorama;  // a panorama key
    Engine::Color TintColor{1, 1, 1, 1};

    static void Reflect(Engine::TypeBuilder<PanoramaPostEffectSetting>& t);
};

}  // namespace Tarn::Common
