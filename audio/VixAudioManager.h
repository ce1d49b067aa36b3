#pragma once
// The audio library's entry point: a scene-component singleton that builds the channels once
// (Init) as child objects: "VixSound", "VixAmbience" and "VixVoice", sharing one data handler and
// one pool of tracks, and the music channel on the intro/loop player's own object. Every request is also
// reported through one listener hook, which tests and the text front end read.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/Audio3DSettings.h"
#include "audio/AudioInstruction.h"
#include "audio/ILangVoiceMapper.h"
#include "audio/VixAudioDataHandler.h"
#include "audio/VixAudioPlayer.h"
#include "audio/VixAudioSetting.h"
#include "audio/VixAudioTrackPool.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Vix {

class VixMusicPlayer;

class VixAudioManager : public Basalt::MonoSingleton<VixAudioManager> {
public:
    using Listener = std::function<void(const AudioInstruction&)>;

    // The one hook every part of the audio library reports to; empty to stop listening.
    static void SetListener(Listener listener);
    static void Report(AudioInstruction instruction);

    // Builds the library on the first call; later calls do nothing. A null setting builds the
    // channels with no keys.
    void Init(std::shared_ptr<VixAudioSetting> setting, const std::string& language,
              const ILangVoiceMapper* mapper = nullptr);
    bool IsInitialized() const { return m_isInitialized; }
    void LoadVoiceAsset(std::shared_ptr<VixAudioSetting> setting, const std::string& language);
    // A key the setting does not hold is logged as an error and nothing else happens.
    void PreloadAudio(const std::string& key);
    void ReplaceSpatialSettings(const Audio3DSettings& settings);
    // Routes the sound channel to the first group of the main mixer whose path holds the name;
    // without a match it is logged and the channel keeps its group.
    void SetEnviormentMixer(const std::string& mixerGroupName);
    void SetSoundMixer(std::shared_ptr<Engine::AudioMixerGroup> group);
    void SetVibration(bool isOn);
    bool IsVibrationSupported() const { return m_isVibrationSupported; }
    // Reports one audio record of a flow action ("PlayBGM", key, detail) before it runs.
    void Execute(const std::string& action, const std::string& key, const std::string& detail);

    VixAudioPlayer& Sound();
    VixAudioPlayer& Ambience();
    VixAudioPlayer& Voice();
    VixMusicPlayer& Music();
    const VixAudioSetting* Setting() const { return m_setting.get(); }
    const Audio3DSettings* ActiveSpatialSettings() const {
        return m_activeSpatial ? &*m_activeSpatial : nullptr;
    }
    // The active 3D settings, or the defaults while a scene has installed none.
    const Audio3DSettings& SpatialSettings() const;
    VixAudioDataHandler& Data() { return *m_data; }
    const std::shared_ptr<Engine::AudioMixer>& MainMixer() const { return m_mainMixer; }
    // The tracks no channel owns (made with the first channel).
    VixAudioTrackPool& Pool();

    static void Reflect(Engine::TypeBuilder<VixAudioManager>&) {}

private:
    void EnsureChannels();

    bool m_isInitialized = false;
    std::shared_ptr<VixAudioSetting> m_setting;
    std::shared_ptr<VixAudioDataHandler> m_data = std::make_shared<VixAudioDataHandler>(nullptr, nullptr);
    std::shared_ptr<Engine::AudioMixer> m_mainMixer;
    Engine::Ref<VixAudioPlayer> m_sound;
    Engine::Ref<VixAudioPlayer> m_ambience;
    Engine::Ref<VixAudioPlayer> m_voice;
    Engine::Ref<VixMusicPlayer> m_music;
    bool m_isVibrationSupported = false;
    std::optional<Audio3DSettings> m_activeSpatial;
    std::unique_ptr<VixAudioTrackPool> m_pool;
    Engine::Ref<Engine::GameObject> m_trackTemplate;
};

}  // namespace Vix
