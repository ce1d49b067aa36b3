/*
 * Builds one map from key to audio entry and answers the channels' lookups from it. The
 * constructor fills it with music and sound; LoadVoiceAssets later writes a language's voice lines
 * into the same map, so it has to run before those lines can be found. Lookups fail in two ways:
 * GetAudioData and the methods built on it return null or -1 for an unknown key, while those built
 * on Require throw AudioConfigurationException. The map shares its entries with the setting and
 * does not copy them.
 */
#include "audio/VixAudioDataHandler.h"

#include "audio/MusicBars.h"
#include "audio/VixAudioExtension.h"
#include "audio/VixAudioSetting.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/EnumInfo.h"

namespace Vix {

// A null setting leaves the map empty, so lookups take their missing-key path. The mapper is kept
// as a raw pointer and used again by LoadVoiceAssets, so it must outlive this object.
VixAudioDataHandler::VixAudioDataHandler(const VixAudioSetting* setting, const ILangVoiceMapper* mapper)
    : m_mapper(mapper) {
    if (!setting) return;
    for (const auto& data : setting->Music.Datas) {
        if (!data) continue;
        // Tested before the insert so that a duplicate gets reported; emplace alone would drop it
        // silently.
        if (m_dataDict.contains(data->Key)) {
            Engine::Debug::LogWarning(Engine::Format("Music ID 重複: {0}", data->Key));
            continue;
        }
        // A cross-fade to or from such an entry cannot find its bar and fades plainly instead.
        if (const auto* music = dynamic_cast<const MusicAudioData*>(data.get());
            music && music->IntroAudio() && !MusicBars::AreValid(music->Bars))
            Engine::Debug::LogWarning(Engine::Format(
                "[VixAudioDataHandler] {0}: Bars must hold ascending sample positions ({1} given); its "
                "cross-fades last 1 s without waiting for a bar",
                data->Key, music->Bars.size()));
        m_dataDict.emplace(data->Key, data);
    }
    for (const auto& data : setting->Sound.Datas) {
        if (!data) continue;
        // Music is already in the map, so a sound key that equals a music key is reported here and
        // the music entry stays.
        if (m_dataDict.contains(data->Key)) {
            Engine::Debug::LogWarning(Engine::Format("SFX ID 重複: {0}", data->Key));
            continue;
        }
        m_dataDict.emplace(data->Key, data);
    }
}

// Does nothing without a setting or a mapper. The group is looked up before the map is touched, so
// a throw leaves the earlier entries as they were.
void VixAudioDataHandler::LoadVoiceAssets(const VixAudioSetting* setting, const std::string& language) {
    if (!setting || !m_mapper) return;
    VoiceType type = m_mapper->GetVoiceType(language);
    const VoiceAudioGroup* group = setting->FindVoiceGroup(type);
    if (!group)
        throw AudioConfigurationException("No voice group for voice type " + Engine::EnumToString(type) +
                                          " (language " + language + ")");
    // Assignment, not emplace: a voice line replaces whatever entry holds its key, while keys the
    // new group lacks keep their old entry. Replacing can free the old entry, so a raw pointer
    // from GetAudioData must not be held across this call.
    for (const auto& data : group->Datas)
        if (data) m_dataDict[data->Key] = data;
}

const AudioData* VixAudioDataHandler::GetAudioData(const std::string& key) const {
    auto it = m_dataDict.find(key);
    return it == m_dataDict.end() ? nullptr : it->second.get();
}

const AudioData& VixAudioDataHandler::Require(const std::string& key) const {
    const AudioData* data = GetAudioData(key);
    if (!data) throw AudioConfigurationException("Audio key not found: " + key);
    return *data;
}

VixAudioDataHandler::ClipPtr VixAudioDataHandler::GetRandom(const std::string& key) const {
    const AudioData* data = GetAudioData(key);
    // Probability 1 skips the chance draw; with three clips the index is then drawn from 0 to 2.
    // An entry without clips gives null, just like a missing key.
    return data ? VixAudioExtension::GetRandom(data->Clips, 1) : nullptr;
}

VixAudioDataHandler::ClipPtr VixAudioDataHandler::Get(const std::string& key, int index) const {
    const AudioData& data = Require(key);
    if (index < 0 || index >= static_cast<int>(data.Clips.size()))
        throw AudioConfigurationException(
            Engine::Format("Clip {0} of {1} out of its {2} clips", index, key, data.Clips.size()));
    return data.Clips[static_cast<size_t>(index)];
}

const std::vector<VixAudioDataHandler::ClipPtr>& VixAudioDataHandler::GetClips(const std::string& key) const {
    return Require(key).Clips;
}

int VixAudioDataHandler::IndexOf(const std::string& key, const ClipPtr& clip) const {
    const AudioData* data = GetAudioData(key);
    if (!data) return -1;
    // Compares pointers and returns the first match: for clips A, B, A, a pick of the third is
    // reported as index 0.
    for (size_t i = 0; i < data->Clips.size(); ++i)
        if (data->Clips[i] == clip) return static_cast<int>(i);
    return -1;
}

float VixAudioDataHandler::GetDelay(const std::string& key) const {
    return Require(key).Delay;
}

std::shared_ptr<VibrationBase> VixAudioDataHandler::GetVibration(const std::string& key) const {
    const AudioData* data = GetAudioData(key);
    if (!data) return nullptr;
    auto platform = Engine::Application::platform();
    bool mobile =
        platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
    return mobile ? data->Vibration_Mobile : data->Vibration_Default;
}

const MusicAudioData& VixAudioDataHandler::GetMusicAudioData(const std::string& key) const {
    const auto* music = dynamic_cast<const MusicAudioData*>(&Require(key));
    if (!music) throw AudioConfigurationException("Audio key is not a music entry: " + key);
    return *music;
}

// Shares ownership, so the entry stays alive for the caller even if LoadVoiceAssets replaces its
// key; GetMusicAudioData returns a plain reference without that hold.
std::shared_ptr<const MusicAudioData> VixAudioDataHandler::RequireMusic(const std::string& key) const {
    auto it = m_dataDict.find(key);
    if (it == m_dataDict.end()) throw AudioConfigurationException("Audio key not found: " + key);
    auto music = std::dynamic_pointer_cast<const MusicAudioData>(it->second);
    if (!music) throw AudioConfigurationException("Audio key is not a music entry: " + key);
    return music;
}

void VixAudioDataHandler::Preload(const std::string& key) const {
    const AudioData* data = GetAudioData(key);
    if (!data) {
        Engine::Debug::LogError("AudioData: Preload failed, key not found: " + key);
        return;
    }
    // A music entry ends in this branch even when it has no intro audio, so its Clips list is not
    // loaded.
    if (const auto* music = dynamic_cast<const MusicAudioData*>(data)) {
        // The intro/loop player preloads its asset's clip.
        if (auto intro = music->IntroAudio(); intro && intro->audioClip) intro->audioClip->LoadAudioData();
        return;
    }
    for (const auto& clip : data->Clips)
        if (clip) clip->LoadAudioData();
}

}  // namespace Vix
