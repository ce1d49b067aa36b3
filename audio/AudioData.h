#pragma once
// One key of the audio setting (music, sound or voice). Minimal for now: the key, and for a
// music key the length of its intro clip.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Vix {

struct AudioData {
    std::string Key;
    // Seconds of the music's intro before its loop; 0 without one.
    float IntroLength = 0;

    static void Reflect(Engine::TypeBuilder<AudioData>& t);
};

}  // namespace Vix
