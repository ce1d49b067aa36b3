#pragma once
// Where the mix goes: blocks of interleaved stereo float frames at AudioSystem::kSampleRate. No
// sink (the default) is a headless run: the mix is made and dropped.
namespace Engine {

class IAudioSink {
public:
    virtual ~IAudioSink() = default;
    virtual void Write(const float* stereo, int frames) = 0;
};

}  // namespace Engine
