#pragma once
// The 3D sound settings of a panorama's tracks.
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Reflection.h"

namespace Vix {

class VixAudioTrack;
using AudioRolloffMode = Engine::AudioRolloffMode;

struct Audio3DSettings {
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1;

    // Writes the four values to the track's source.
    void ApplyTo(VixAudioTrack& track) const;

    static void Reflect(Engine::TypeBuilder<Audio3DSettings>& t);
};

}  // namespace Vix
