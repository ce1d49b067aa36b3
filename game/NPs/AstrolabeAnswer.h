#pragma once
// One condition of an astrolabe result: the row's value must be exactly Value.
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::NPs {

struct AstrolabeAnswer {
    std::string Key;
    float Value = 1;

    static void Reflect(Engine::TypeBuilder<AstrolabeAnswer>& t);
};

}  // namespace Tarn::NPs
