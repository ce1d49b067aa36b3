#pragma once
// One key of the audio setting (music, sound or voice). Minimal for now: the key only.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Vix {

struct AudioData {
    std::string Key;

    static void Reflect(Engine::TypeBuilder<AudioData>& t);
};

}  // namespace Vix
