#include "audio/VixAudioManager.h"

#include <utility>

#include "audio/AmbienceManager.h"
#include "audio/AudioData.h"
#include "audio/BGMManager.h"
#include "audio/VixAudioSetting.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"

namespace Vix {

namespace {
VixAudioManager::Listener& Hook() {
    static VixAudioManager::Listener hook;
    // A finished test's listener must not hear the next test's instructions.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { hook = nullptr; });
    return hook;
}
}  // namespace

void AudioData::Reflect(Engine::TypeBuilder<AudioData>& t) {
    t.Field("Key", &AudioData::Key);
    t.Field("IntroLength", &AudioData::IntroLength);
}

void Audio3DSettings::Reflect(Engine::TypeBuilder<Audio3DSettings>& t) {
    t.Field("minDistance", &Audio3DSettings::minDistance);
    t.Field("maxDistance", &Audio3DSettings::maxDistance);
    t.Field("rolloffMode", &Audio3DSettings::rolloffMode).EnumsAsNumbers();
    t.Field("dopplerLevel", &Audio3DSettings::dopplerLevel);
}

void VixAudioManager::SetListener(Listener listener) {
    Hook() = std::move(listener);
}

void VixAudioManager::Report(AudioInstruction instruction) {
    if (Hook()) Hook()(instruction);
}

void VixAudioManager::Init(std::shared_ptr<VixAudioSetting> setting, const std::string& language,
                           const ILangVoiceMapper*) {
    m_setting = std::move(setting);
    Report({"Init", "", language});
    LoadVoiceAsset(m_setting, language);
}

void VixAudioManager::LoadVoiceAsset(std::shared_ptr<VixAudioSetting>, const std::string& language) {
    Report({"LoadVoiceAsset", "", language});
}

void VixAudioManager::PreloadAudio(const std::string& key) {
    if (!m_setting || !m_setting->Contains(key)) {
        Engine::Debug::LogError("AudioData: Preload failed, key not found: " + key);
        return;
    }
    Report({"PreloadAudio", key, ""});
}

void VixAudioManager::ReplaceSpatialSettings(const Audio3DSettings& settings) {
    m_spatial = settings;
    Report({"ReplaceSpatialSettings", "",
            Engine::Format("{0}-{1}", settings.minDistance, settings.maxDistance)});
}

void VixAudioManager::Execute(const std::string& action, const std::string& key, const std::string& detail) {
    Report({action, key, detail});
}

int32_t VixAudioPlayer::PlayOneShot(const std::string& key, int32_t) {
    VixAudioManager::Report({"PlayOneShot", key, ""});
    return -1;
}

void VixAudioPlayer::PlayOnceIn3D(const std::string& key, const Engine::Transform* target, float fadeDuration,
                                  float targetVolume) {
    if (!target) {
        Engine::Debug::LogWarning("PlayOnceIn3D: target is null");
        return;
    }
    VixAudioManager::Report({"PlayOnceIn3D", key, Engine::Format("{0}-{1}", fadeDuration, targetVolume)});
}

void BGMManager::SetAudioMixerGroup(const std::string& group) {
    m_group = group;
    VixAudioManager::Report({"SetAudioMixerGroup", "", group});
}

void BGMManager::ResetAudioMixerGroup() {
    m_group = MusicDefault;
    VixAudioManager::Report({"ResetAudioMixerGroup", "", m_group});
}

float BGMManager::PlayBGM(const std::string& key, float fadeTime, float volume) {
    const VixAudioSetting* setting = VixAudioManager::I()->Setting();
    if (!setting || key == m_playing) return 0;
    m_playing = key;
    VixAudioManager::Report({"PlayBGM", key, Engine::Format("fade {0} volume {1}", fadeTime, volume)});
    const AudioData* data = setting->Find(key);
    return data ? data->IntroLength : 0;
}

void BGMManager::StopBGM(float fadeTime) {
    VixAudioManager::Report({"StopBGM", m_playing, Engine::Format("fade {0}", fadeTime)});
    m_playing.clear();
}

}  // namespace Vix

// Registrations declared beside their types, compiled here once.
template struct Engine::AutoRegister<Vix::VixAudioSetting>;

namespace Vix {

void AmbienceManager::Clear(float fadeTime) {
    VixAudioManager::Report(
        {"ClearAmbience", "", Engine::Format("fade {0}", fadeTime > 0 ? fadeTime : kDefaultFadeTime)});
}

}  // namespace Vix
