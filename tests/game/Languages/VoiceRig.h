#pragma once
// Voice lines made in code for the tests: clips of a constant level, a baked mouth per clip
// (10 frames a second, one phoneme, its loudness marking which clip it belongs to), and the audio
// library built over them with the text keys that speak them.
#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "audio/VixAudioSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/LipSyncData.h"

namespace TarnTest {

struct VoiceClipSpec {
    float seconds = 1;
    float mark = 0.5f;  // the loudness of every frame of its mouth
    bool baked = true;
};

inline std::shared_ptr<Engine::LipSyncData> Mouth(float seconds, float mark) {
    const auto frames = static_cast<size_t>(seconds * 10);
    return Engine::LipSyncData::Create(10, {"A"}, std::vector<float>(frames, 1),
                                       std::vector<float>(frames, mark));
}

inline std::shared_ptr<Vix::AudioData> VoiceEntry(const std::string& key,
                                                  const std::vector<VoiceClipSpec>& clips, float delay = 0) {
    auto data = std::make_shared<Vix::AudioData>();
    data->Key = key;
    data->Delay = delay;
    for (size_t i = 0; i < clips.size(); ++i) {
        const VoiceClipSpec& c = clips[i];
        data->Clips.push_back(Engine::AudioClip::Create(
            key + "_" + std::to_string(i), 1, Engine::AudioSystem::kSampleRate,
            std::vector<float>(static_cast<size_t>(c.seconds * Engine::AudioSystem::kSampleRate), 0.25f)));
        data->lipBakedDatas.push_back(c.baked ? Mouth(c.seconds, c.mark) : nullptr);
    }
    return data;
}

// The library built once over these entries (under the sound keys, which share the voice keys'
// space) with the text key -> voice key pairs.
inline std::shared_ptr<Vix::VixAudioSetting> InitVoices(std::vector<std::shared_ptr<Vix::AudioData>> entries,
                                                        std::vector<Vix::LanguageVoicePair> pairs) {
    auto setting = std::make_shared<Vix::VixAudioSetting>();
    setting->Sound.Datas = std::move(entries);
    setting->LangVoicePairs = std::move(pairs);
    Vix::VixAudioManager::I()->Init(setting, "en");
    return setting;
}

}  // namespace TarnTest
