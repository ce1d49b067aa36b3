#pragma once
// Volume and fade time of an audio instruction that fades music or ambience.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::Utilities {

struct CrossAudioParam {
    float Volume = 1;
    float FadeTime = 1;

    CrossAudioParam() = default;
    CrossAudioParam(float volume, float fadeTime) : Volume(volume), FadeTime(fadeTime) {}

    // "Volume: {0}, FadeTime: {1}".
    std::string ToString() const;

    static void Reflect(Engine::TypeBuilder<CrossAudioParam>& t);
};

}  // namespace Tarn::Utilities
