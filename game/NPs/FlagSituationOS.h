#pragma once
// The line a lamp shows, by whether a flag is set.
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

struct FlagSituationOS {
    std::string Key;
    std::string FalseOS;
    std::string TrueOS;

    static void Reflect(Engine::TypeBuilder<FlagSituationOS>& t);
};

}  // namespace Tarn
