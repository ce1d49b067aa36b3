#pragma once
// The mixer: every frame of the loop it renders the frame's unscaled time of every playing source
// (volume x group gain x distance) as float stereo at 48 kHz, in blocks of at most 10 ms, and
// hands them to the sink. Positions therefore move with the loop's unscaled time, to the sample,
// whether or not a sink listens.
#include <memory>

#include "engine/audio/AudioSink.h"

namespace Engine {

class AudioSource;

class AudioSystem {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kBlockFrames = kSampleRate / 100;

    // Null: no output (the default, and after a world reset).
    static void SetSink(std::unique_ptr<IAudioSink> sink);
    static IAudioSink* Sink();

    // Mixes `frames` (at most kBlockFrames) stereo frames of every playing source into `out`
    // (cleared first) and moves them on. No allocation.
    static void Render(float* out, int frames);
    // Renders `seconds` of output to the sink, carrying the part of a frame left over.
    static void Advance(double seconds);

    // Sources register themselves; the loop's hook is installed with the first one.
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

}  // namespace Engine
