#pragma once
// A one-shot sound a cinema plays at a video time (seconds).
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Cinemas {

struct CinemaSoundInfo {
    float Time = 0;
    std::string SoundKey;

    static void Reflect(Engine::TypeBuilder<CinemaSoundInfo>& t);
};

}  // namespace Tarn::Cinemas
