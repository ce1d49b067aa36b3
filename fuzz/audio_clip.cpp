// Bytes through the clip decoder; a clip that decodes has the frames it holds, unloads and loads
// again to the same samples, and mixes one block of finite samples.
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    auto clip = Engine::AudioClip::Decode(std::string(reinterpret_cast<const char*>(data), size), "fuzz.wav");
    if (!clip) return 0;
    if (clip->channels() < 1 || clip->channels() > 2) __builtin_trap();
    if (clip->data().size() != static_cast<size_t>(clip->samples() * clip->channels())) __builtin_trap();
    if (!(clip->length() >= 0)) __builtin_trap();
    const std::vector<float> first = clip->data();
    clip->UnloadAudioData();
    if (!clip->LoadAudioData() || clip->data() != first) __builtin_trap();
    static Engine::AudioSource* source =
        Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
    source->SetClip(clip);
    source->SetPitch(1.5f);
    source->Play();
    static float block[Engine::AudioSystem::kBlockFrames * 2];
    Engine::AudioSystem::Render(block, Engine::AudioSystem::kBlockFrames);
    // Float files may hold infinities; finite samples must mix to finite ones.
    bool finite = true;
    for (float v : first) finite = finite && std::isfinite(v);
    if (finite)
        for (float s : block)
            if (!std::isfinite(s)) __builtin_trap();
    source->SetClip(nullptr);
    return 0;
}
