/*
 * Computes the loop start and binds the asset's fields for reflection.
 */
#include "engine/audio/IntroloopAudio.h"

#include <algorithm>

#include "engine/reflection/Registration.h"

namespace Engine {

float IntroloopAudio::LoopStart() const {
    // A boundary of 12 s in a 10 s clip gives 10; without a clip the result is 0.
    return std::clamp(introBoundary, 0.0f, ClipLength());
}

void IntroloopAudio::Reflect(TypeBuilder<IntroloopAudio>& t) {
    t.Base<ScriptableObject>();
    t.Field("audioClip", &IntroloopAudio::audioClip);
    t.Field("introBoundary", &IntroloopAudio::introBoundary);
    t.Field("volume", &IntroloopAudio::volume);
}

}  // namespace Engine

template struct Engine::AutoRegister<Engine::IntroloopAudio>;
