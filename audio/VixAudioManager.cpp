/*
 * Owns the channels and the track pool, gives the channels their data, and passes reports to a
 * single listener. Channels and pool are made on first use, so a channel can be asked for before
 * Init; it then works on an empty data handler until Init swaps in the real one and sets the
 * default mixer groups. Report and SetListener are static and share one hook, so they work without
 * a manager instance.
 */
#include "audio/VixAudioManager.h"

#include <utility>

#include "audio/VixAudioHelper.h"
#include "audio/VixAudioTrack.h"
#include "audio/VixLipSyncBroadcaster.h"
#include "audio/VixMusicPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"

namespace Vix {

namespace {
// The hook is a function-local static, built on the first call; the reset is registered once at
// the same time.
VixAudioManager::Listener& Hook() {
    static VixAudioManager::Listener hook;
    // A finished test's listener must not hear the next test's instructions.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { hook = nullptr; });
    return hook;
}
constexpr int kPoolSize = 5;
}  // namespace

void Audio3DSettings::Reflect(Engine::TypeBuilder<Audio3DSettings>& t) {
    t.Field("minDistance", &Audio3DSettings::minDistance);
    t.Field("maxDistance", &Audio3DSettings::maxDistance);
    t.Field("rolloffMode", &Audio3DSettings::rolloffMode).EnumsAsNumbers();
    t.Field("dopplerLevel", &Audio3DSettings::dopplerLevel);
}

void Audio3DSettings::ApplyTo(VixAudioTrack& track) const {
    Engine::AudioSource* source = track.GetAudioSource();
    if (!source) return;
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    source->SetRolloffMode(rolloffMode);
    source->SetDopplerLevel(dopplerLevel);
}

void VixAudioManager::SetListener(Listener listener) {
    Hook() = std::move(listener);
}

void VixAudioManager::Report(AudioInstruction instruction) {
    if (Hook()) Hook()(instruction);
}

VixAudioTrackPool& VixAudioManager::Pool() {
    // Built on first use; VixAudioPlayer::Create calls this before it makes a channel. The
    // template carries an AudioSource and a VixAudioTrack, and is switched off before the pool
    // receives it.
    if (!m_pool) {
        auto* track = VixAudioHelper::CreateChild<Engine::AudioSource>("audioTrack", transform());
        track->gameObject()->AddComponent<VixAudioTrack>();
        track->gameObject()->SetActive(false);
        m_trackTemplate = track->gameObject();
        m_pool = std::make_unique<VixAudioTrackPool>(track->gameObject(), transform(), kPoolSize);
    }
    return *m_pool;
}

// Each channel is tested on its own, so a repeated call makes only what is absent. The three
// players start without a mixer group; Init supplies the default ones.
void VixAudioManager::EnsureChannels() {
    if (!m_sound) m_sound = VixAudioPlayer::Create("VixSound", transform(), nullptr, m_data);
    if (!m_ambience) m_ambience = VixAudioPlayer::Create("VixAmbience", transform(), nullptr, m_data);
    if (!m_voice) m_voice = VixAudioPlayer::Create("VixVoice", transform(), nullptr, m_data);
    if (!m_music) m_music = VixMusicPlayer::Create()->Init(m_data, m_setting.get());
}

VixMusicPlayer& VixAudioManager::Music() {
    EnsureChannels();
    return *m_music;
}

VixAudioPlayer& VixAudioManager::Sound() {
    EnsureChannels();
    return *m_sound;
}

VixAudioPlayer& VixAudioManager::Ambience() {
    EnsureChannels();
    return *m_ambience;
}

VixAudioPlayer& VixAudioManager::Voice() {
    EnsureChannels();
    return *m_voice;
}

void VixAudioManager::Init(std::shared_ptr<VixAudioSetting> setting, const std::string& language,
                           const ILangVoiceMapper* mapper) {
    // Reported before the guard, so a listener also hears the repeated calls that change nothing.
    Report({"Init", "", language});
    if (m_isInitialized) return;
    m_isInitialized = true;
    m_setting = std::move(setting);
    // The new handler must be in place before EnsureChannels, which passes m_data to the channels
    // it makes. The handler gets the setting as a raw pointer; m_setting is what keeps it alive.
    m_data = std::make_shared<VixAudioDataHandler>(m_setting.get(), mapper);
    m_mainMixer = m_setting ? m_setting->MainMixer : nullptr;
    EnsureChannels();
    const VixAudioSetting* s = m_setting.get();
    // Channels made before Init still hold the empty handler, so the new one is set on them again
    // here.
    m_sound->SetDataHandler(m_data);
    m_ambience->SetDataHandler(m_data);
    m_voice->SetDataHandler(m_data);
    m_music->Init(m_data, s);
    m_sound->SetMixerGroup(s ? s->Group(s->SoundDefault) : nullptr);
    m_ambience->SetMixerGroup(s ? s->Group(s->AmbienceDefault) : nullptr);
    m_voice->SetMixerGroup(s ? s->Group(s->VoiceDefault) : nullptr);
    if (VixLipSyncBroadcaster* lipSync = VixLipSyncBroadcaster::I()) lipSync->Init(m_data);
    LoadVoiceAsset(m_setting, language);
}

// Can be called again to change the language: the channels share m_data, so they see the new lines
// without another hand-over. If the language has no voice group, the error is logged and the
// earlier entries stay in use.
void VixAudioManager::LoadVoiceAsset(std::shared_ptr<VixAudioSetting> setting, const std::string& language) {
    Report({"LoadVoiceAsset", "", language});
    if (!setting) return;
    try {
        m_data->LoadVoiceAssets(setting.get(), language);
    } catch (const AudioConfigurationException& e) {
        Engine::Debug::LogError(std::string("[VixAudioManager] ") + e.what());
    }
}

void VixAudioManager::PreloadAudio(const std::string& key) {
    // Checked before the report, so a listener hears of a preload only when the key exists.
    if (!m_data->IsContain(key)) {
        Engine::Debug::LogError("AudioData: Preload failed, key not found: " + key);
        return;
    }
    Report({"PreloadAudio", key, ""});
    m_data->Preload(key);
}

void VixAudioManager::ReplaceSpatialSettings(const Audio3DSettings& settings) {
    m_activeSpatial = settings;
    Report({"ReplaceSpatialSettings", "",
            Engine::Format("{0}-{1}", settings.minDistance, settings.maxDistance)});
}

const Audio3DSettings& VixAudioManager::SpatialSettings() const {
    // Static, so the returned reference stays valid after the call.
    static const Audio3DSettings defaults;
    return m_activeSpatial ? *m_activeSpatial : defaults;
}

void VixAudioManager::SetEnviormentMixer(const std::string& mixerGroupName) {
    Report({"SetEnviormentMixer", "", mixerGroupName});
    // Without a main mixer (before Init, or with a null setting) the list is empty and the call
    // ends in the warning below.
    auto groups = m_mainMixer ? m_mainMixer->FindMatchingGroups(mixerGroupName)
                              : std::vector<std::shared_ptr<Engine::AudioMixerGroup>>{};
    if (groups.empty()) {
        Engine::Debug::LogWarning("[VixAudioManager] no mixer group matches '" + mixerGroupName +
                                  "': the sound channel keeps its group");
        return;
    }
    SetSoundMixer(groups.front());
}

void VixAudioManager::SetSoundMixer(std::shared_ptr<Engine::AudioMixerGroup> group) {
    Sound().SetMixerGroup(std::move(group));
}

void VixAudioManager::SetVibration(bool isOn) {
    // Kept for IsVibrationSupported and passed on to the sound channel alone; the ambience and
    // voice channels are not told.
    m_isVibrationSupported = isOn;
    Sound().SetVibration(isOn);
}

void VixAudioManager::Execute(const std::string& action, const std::string& key, const std::string& detail) {
    // Plays nothing itself. Among this class's reports, only these entries have Record set here,
    // which lets a listener pick them out.
    AudioInstruction record{action, key, detail};
    record.Record = true;
    Report(std::move(record));
}

}  // namespace Vix
