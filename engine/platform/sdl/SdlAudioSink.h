#pragma once
// The desktop's sound device as the mixer's sink. Blocks are queued from the main thread
// (SDL_QueueAudio), so no code of ours runs on SDL's audio thread; the queue is bounded, and a
// block that would overfill it (the loop ran ahead of the device) is dropped.
#include <memory>

#include "engine/audio/AudioSink.h"

namespace Engine::Sdl {

class SdlAudioSink : public IAudioSink {
public:
    // Null, with a plain log line, when no device opens: the run goes on silent.
    static std::unique_ptr<SdlAudioSink> Open();
    ~SdlAudioSink() override;
    void Write(const float* stereo, int frames) override;

    // A fifth of a second queued at most.
    static constexpr unsigned kMaxQueuedBytes = 48000 / 5 * 2 * sizeof(float);

private:
    SdlAudioSink() = default;
    unsigned m_device = 0;
};

}  // namespace Engine::Sdl
