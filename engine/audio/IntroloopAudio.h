#pragma once
// A music asset that plays its clip's intro once and then loops the rest: the clip, where the
// loop begins (seconds into the clip) and a volume scale.
#include <memory>

#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class IntroloopAudio : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "IntroloopAudio"; }

    std::shared_ptr<AudioClip> audioClip;
    float introBoundary = 0;
    float volume = 1;

    // The clip's length in seconds (0 without a clip).
    float ClipLength() const { return audioClip ? audioClip->length() : 0; }
    // The loop's start, within the clip.
    float LoopStart() const;

    static void Reflect(TypeBuilder<IntroloopAudio>& t);
};

inline const AutoRegister<IntroloopAudio> kIntroloopAudioType;

}  // namespace Engine
