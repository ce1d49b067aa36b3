#pragma once
// An interactive point's key as quest data names it.
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles::Photo {

struct NPKey {
    std::string npKey;

    static void Reflect(Engine::TypeBuilder<NPKey>& t) { t.Field("npKey", &NPKey::npKey); }
};

}  // namespace Tarn::Puzzles::Photo
