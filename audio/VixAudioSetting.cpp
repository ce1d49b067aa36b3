/*
 * Describes the audio settings asset and its nested data to the engine's reflection, and answers
 * lookups on the loaded asset. A derived type names its base first, so the inherited fields are
 * covered without being listed again. After deserializing, the extended group turns its plain
 * entries into music entries. Voice groups are searched in list order, so the validation looks for
 * a repeated type that the search could not reach.
 */
#include "audio/VixAudioSetting.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"

namespace Vix {

void AudioData::Reflect(Engine::TypeBuilder<AudioData>& t) {
    t.Field("Key", &AudioData::Key);
    t.Field("Clips", &AudioData::Clips);
    t.Field("lipBakedDatas", &AudioData::lipBakedDatas);
    t.Field("Vibration_Default", &AudioData::Vibration_Default);
    t.Field("Vibration_Mobile", &AudioData::Vibration_Mobile);
    t.Field("Delay", &AudioData::Delay);
}

void MusicAudioData::Reflect(Engine::TypeBuilder<MusicAudioData>& t) {
    t.Base<AudioData>();
    t.Field("Mode", &MusicAudioData::Mode);
    t.Field("IntroAudios", &MusicAudioData::IntroAudios);
    t.Field("Bars", &MusicAudioData::Bars);
}

void AudioGroup::Reflect(Engine::TypeBuilder<AudioGroup>& t) {
    t.Field("SheetName", &AudioGroup::SheetName);
    t.Field("AssetPath", &AudioGroup::AssetPath);
    t.Field("Datas", &AudioGroup::Datas);
}

void ExtendedAudioGroup::Reflect(Engine::TypeBuilder<ExtendedAudioGroup>& t) {
    t.Base<AudioGroup>();
    t.Field("ExtendedSheetName", &ExtendedAudioGroup::ExtendedSheetName);
    t.Field("ExtendedAssetPath", &ExtendedAudioGroup::ExtendedAssetPath);
}

// Entries that are null or already MusicAudioData stay as they are, so a second run changes
// nothing. A plain AudioData is replaced in its own slot by a new MusicAudioData built from it,
// which keeps the list order; a pointer taken to the old entry does not follow.
void ExtendedAudioGroup::OnAfterDeserialize() {
    for (auto& data : Datas)
        if (data && !dynamic_cast<MusicAudioData*>(data.get()))
            data = std::make_shared<MusicAudioData>(*data);
}

void VoiceAudioGroup::Reflect(Engine::TypeBuilder<VoiceAudioGroup>& t) {
    t.Base<AudioGroup>();
    t.Field("voiceType", &VoiceAudioGroup::voiceType).EnumsAsNumbers();
}

void LanguageVoicePair::Reflect(Engine::TypeBuilder<LanguageVoicePair>& t) {
    t.Field("voiceAudioKey", &LanguageVoicePair::voiceAudioKey);
    t.Field("languageKey", &LanguageVoicePair::languageKey);
}

// The result points into VoiceGroups, so it holds only until that vector is changed or the setting
// is destroyed.
const VoiceAudioGroup* VixAudioSetting::FindVoiceGroup(VoiceType t) const {
    for (const VoiceAudioGroup& group : VoiceGroups)
        if (group.voiceType == t) return &group;
    return nullptr;
}

// A setting without a MainMixer gives null before any name is looked up.
std::shared_ptr<Engine::AudioMixerGroup> VixAudioSetting::Group(std::string_view name) const {
    return MainMixer ? MainMixer->FindGroup(name) : nullptr;
}

bool VixAudioSetting::ValidateVoiceGroups() const {
    std::set<VoiceType> seen;
    for (const VoiceAudioGroup& group : VoiceGroups) {
        // insert reports false in second when the type is already in the set. With types 0, 1, 0
        // the third group fails, one error is logged and the check ends there; an empty list
        // passes.
        if (!seen.insert(group.voiceType).second) {
            Engine::Debug::LogError(
                "Voice group has duplicated setting, please check voice type is not duplicated");
            return false;
        }
    }
    return true;
}

void VixAudioSetting::Reflect(Engine::TypeBuilder<VixAudioSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("SpreadSheetID", &VixAudioSetting::SpreadSheetID);
    t.Field("Sound", &VixAudioSetting::Sound);
    t.Field("Music", &VixAudioSetting::Music);
    t.Field("VoiceGroups", &VixAudioSetting::VoiceGroups);
    t.Field("LangVoicePairs", &VixAudioSetting::LangVoicePairs);
    t.Field("MainMixer", &VixAudioSetting::MainMixer);
    t.Field("SoundDefault", &VixAudioSetting::SoundDefault);
    t.Field("CinemaDefault", &VixAudioSetting::CinemaDefault);
    t.Field("MusicDefault", &VixAudioSetting::MusicDefault);
    t.Field("AmbienceDefault", &VixAudioSetting::AmbienceDefault);
    t.Field("VoiceDefault", &VixAudioSetting::VoiceDefault);
    t.Field("CinemaSoundVolume", &VixAudioSetting::CinemaSoundVolume);
}

}  // namespace Vix

template struct Engine::AutoRegister<Vix::VixAudioSetting>;
template struct Engine::AutoRegister<Vix::MusicAudioData>;
