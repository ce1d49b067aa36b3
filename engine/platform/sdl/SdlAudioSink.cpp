/*
 * Plays interleaved stereo float blocks through SDL's audio queue. Open hands out a sink only once
 * a device is running, and the destructor gives back both the device and the audio subsystem.
 */
#include "engine/platform/sdl/SdlAudioSink.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace Engine::Sdl {

std::unique_ptr<SdlAudioSink> SdlAudioSink::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("[Audio] no sound device, playing silent: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioSystem::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec have{};
    // The null name picks the default device. With no allowed changes (the last 0) SDL converts to
    // the wanted format itself, so `have` needs no checking.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Debug::Log(std::string("[Audio] no sound device, playing silent: ") + SDL_GetError());
        // Balances the init above, since no sink exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioSink> sink(new SdlAudioSink());
    sink->m_device = device;
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device, 0);
    return sink;
}

SdlAudioSink::~SdlAudioSink() {
    if (m_device) {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioSink::Write(const float* stereo, int frames) {
    if (!m_device || frames <= 0) return;
    unsigned bytes = static_cast<unsigned>(frames) * 2 * sizeof(float);
    // The limit is 9600 frames, 76800 bytes. Blocks of 1024 frames take 8192 bytes each, so nine
    // fit (73728) and a tenth is dropped whole until some have played.
    if (SDL_GetQueuedAudioSize(m_device) + bytes > kMaxQueuedBytes) return;
    SDL_QueueAudio(m_device, stereo, bytes);
}

}  // namespace Engine::Sdl
