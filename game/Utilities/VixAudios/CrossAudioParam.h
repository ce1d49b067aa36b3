#pragma once
// Volume and fade time of an audio instruction that fades music or ambience.
#include "engine/reflection/Reflection.h"

namespace Tarn::Utilities {

struct CrossAudioParam {
    float Volume = 1;
    float FadeTime = 0;

    static void Reflect(Engine::TypeBuilder<CrossAudioParam>& t);
};

}  // namespace Tarn::Utilities
