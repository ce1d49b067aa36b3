#pragma once
// Writes the mix to a 16-bit stereo WAV file, closed (and its header completed) when the sink goes.
#include <memory>
#include <string>

#include "engine/audio/AudioSink.h"

namespace Engine {

class WavFileSink : public IAudioSink {
public:
    // Null, with an error logged, when the file cannot be made.
    static std::unique_ptr<WavFileSink> Open(const std::string& path);
    ~WavFileSink() override;
    void Write(const float* stereo, int frames) override;
    long long FramesWritten() const { return m_frames; }

private:
    WavFileSink() = default;
    void* m_file = nullptr;
    long long m_frames = 0;
};

}  // namespace Engine
