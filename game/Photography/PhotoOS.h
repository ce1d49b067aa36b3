#pragma once
// One inner-monologue line answering a snapshot; an empty key means none.
#include <string>
#include <utility>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::PhotographySystem {

struct PhotoOS {
    std::string osKey;

    PhotoOS() = default;
    explicit PhotoOS(std::string responseOSKey) : osKey(std::move(responseOSKey)) {}

    static void Reflect(Engine::TypeBuilder<PhotoOS>& t) { t.Field("osKey", &PhotoOS::osKey); }
};

}  // namespace Tarn::PhotographySystem
