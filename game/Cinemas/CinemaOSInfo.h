#pragma once
// A text key a cinema shows at a video time (seconds).
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Cinemas {

struct CinemaOSInfo {
    float Delay = 0;
    std::string Key;

    static void Reflect(Engine::TypeBuilder<CinemaOSInfo>& t);
};

}  // namespace Tarn::Cinemas
