#pragma once
// A fresh world with the audio library built on a small setting made in code: keys with one or
// three constant-level clips, a key with a start delay and one with both haptic effects, a mixer
// with the default groups and a Study group, and a sink that keeps every block it is given.
#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/loop/World.h"
#include "tests/FreshWorld.h"

namespace TarnTest {

class CaptureSink : public Engine::IAudioSink {
public:
    explicit CaptureSink(std::vector<float>* out) : m_out(out) {}
    void Write(const float* stereo, int frames) override {
        m_out->insert(m_out->end(), stereo, stereo + frames * 2);
    }

private:
    std::vector<float>* m_out;
};

class AudioRig : public FreshWorld {
protected:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    // A clip of `seconds` at a constant level, 48 kHz mono.
    static Clip Constant(const std::string& name, float seconds, float level = 0.5f) {
        return Engine::AudioClip::Create(
            name, 1, Engine::AudioSystem::kSampleRate,
            std::vector<float>(static_cast<size_t>(seconds * Engine::AudioSystem::kSampleRate), level));
    }
    static std::shared_ptr<Vix::AudioData> Entry(const std::string& key, std::vector<Clip> clips,
                                                 float delay = 0) {
        auto data = std::make_shared<Vix::AudioData>();
        data->Key = key;
        data->Clips = std::move(clips);
        data->Delay = delay;
        return data;
    }

    AudioRig() {
        setting = std::make_shared<Vix::VixAudioSetting>();
        setting->MainMixer = std::make_shared<Engine::AudioMixer>();
        for (const char* path : {"Master/SoundDefault", "Master/AmbienceDefault", "Master/VoiceDefault",
                                 "Master/MusicDefault", "Master/SoundDefault/Study"}) {
            auto group = std::make_shared<Engine::AudioMixerGroup>();
            std::string p = path;
            group->SetName(p.substr(p.find_last_of('/') + 1));
            setting->MainMixer->groups.push_back(group);
        }
        three = {Constant("A", 1), Constant("B", 1), Constant("C", 1)};
        auto haptic = Entry("SFX/Haptic", {Constant("H", 0.2f)});
        auto preset = std::make_shared<Vix::PresetVibration>();
        preset->presetType = Engine::HapticPreset::Success;
        auto mobile = std::make_shared<Vix::PresetVibration>();
        mobile->presetType = Engine::HapticPreset::HeavyImpact;
        haptic->Vibration_Default = preset;
        haptic->Vibration_Mobile = mobile;
        setting->Sound.Datas = {Entry("SFX/Three", three),
                                Entry("SFX/One", {Constant("One", 0.5f)}),
                                Entry("SFX/Delayed", {Constant("D", 1)}, 0.4f),
                                Entry("SFX/Empty", {}),
                                Entry("SFX/Loop", {Constant("L", 2, 0.8f)}),
                                haptic};
    }

    void Init() { Vix::VixAudioManager::I()->Init(setting, "en"); }
    Vix::VixAudioPlayer& Sound() { return Vix::VixAudioManager::I()->Sound(); }
    void Listen() { Engine::AudioSystem::SetSink(std::make_unique<CaptureSink>(&heard)); }
    // The left channel's sample `seconds` into what the sink heard.
    float HeardAt(float seconds) const {
        size_t frame = static_cast<size_t>(seconds * Engine::AudioSystem::kSampleRate);
        return frame * 2 < heard.size() ? heard[frame * 2] : -1;
    }
    void Run(float seconds) { world().RunFor(seconds); }

    std::shared_ptr<Vix::VixAudioSetting> setting;
    std::vector<Clip> three;
    std::vector<float> heard;
};

}  // namespace TarnTest
