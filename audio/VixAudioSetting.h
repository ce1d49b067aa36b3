#pragma once
// The branch's audio settings: per key the clips, delay and haptics of every sound, music and
// voice key; the main mixer and the groups the channels play through (named by the group's name
// in the mixer).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioGroup.h"
#include "audio/MusicAudioData.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/reflection/TypeBuilder.h"

namespace Vix {

class VixAudioSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "VixAudioSetting"; }

    std::string SpreadSheetID;
    AudioGroup Sound;
    ExtendedAudioGroup Music;
    std::vector<VoiceAudioGroup> VoiceGroups;
    std::vector<LanguageVoicePair> LangVoicePairs;
    std::shared_ptr<Engine::AudioMixer> MainMixer;
    std::string SoundDefault = "SoundDefault";
    std::string CinemaDefault = "CinemaDefault";
    std::string MusicDefault = "MusicDefault";
    std::string AmbienceDefault = "AmbienceDefault";
    std::string VoiceDefault = "VoiceDefault";
    float CinemaSoundVolume = 1;

    // The first voice group of the type, or null.
    const VoiceAudioGroup* FindVoiceGroup(VoiceType t) const;
    // The main mixer's group of that name, or null.
    std::shared_ptr<Engine::AudioMixerGroup> Group(std::string_view name) const;
    // The authoring check: two voice groups of one type.
    bool ValidateVoiceGroups() const;

    static void Reflect(Engine::TypeBuilder<VixAudioSetting>& t);
};

inline const Engine::AutoRegister<VixAudioSetting> kVixAudioSettingType;

}  // namespace Vix
