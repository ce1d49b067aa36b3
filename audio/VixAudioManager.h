#pragma once
// The game's audio surface. Silent for now: it keeps the audio setting to answer which keys
// exist and reports every request through one listener hook, which tests and the front end
// read; the audio work makes it play.
#include <functional>
#include <memory>
#include <string>

#include "audio/Audio3DSettings.h"
#include "audio/AudioInstruction.h"
#include "audio/ILangVoiceMapper.h"
#include "audio/VixAudioPlayer.h"
#include "audio/VixAudioSetting.h"
#include "framework/Utilities/Singleton.h"

namespace Vix {

class VixAudioManager : public Basalt::Singleton<VixAudioManager> {
public:
    using Listener = std::function<void(const AudioInstruction&)>;

    // The one hook every part of the audio surface reports to; empty to stop listening.
    static void SetListener(Listener listener);
    static void Report(AudioInstruction instruction);

    // Keeps the setting; a later call replaces it.
    void Init(std::shared_ptr<VixAudioSetting> setting, const std::string& language,
              const ILangVoiceMapper* mapper = nullptr);
    void LoadVoiceAsset(std::shared_ptr<VixAudioSetting> setting, const std::string& language);
    // A key the setting does not hold is logged as an error and nothing else happens.
    void PreloadAudio(const std::string& key);
    void ReplaceSpatialSettings(const Audio3DSettings& settings);
    // One audio instruction of a flow action ("PlayBGM", key, detail).
    void Execute(const std::string& action, const std::string& key, const std::string& detail);

    VixAudioPlayer& SoundPlayer() { return m_soundPlayer; }
    const VixAudioSetting* Setting() const { return m_setting.get(); }
    const Audio3DSettings& SpatialSettings() const { return m_spatial; }

private:
    friend class Basalt::Singleton<VixAudioManager>;
    VixAudioManager() = default;

    std::shared_ptr<VixAudioSetting> m_setting;
    VixAudioPlayer m_soundPlayer;
    Audio3DSettings m_spatial;
};

}  // namespace Vix
