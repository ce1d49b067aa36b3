#pragma once
// The audio setting as one dictionary of keys that every channel shares: music first, then sound
// (the first entry of a key wins), with the voice lines of the current voice language merged in.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioData.h"
#include "audio/ILangVoiceMapper.h"
#include "audio/MusicAudioData.h"

namespace Vix {

class VixAudioSetting;

// A key the setting does not hold where the caller needs one, or a voice set without a group.
class AudioConfigurationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VixAudioDataHandler {
public:
    using ClipPtr = std::shared_ptr<Engine::AudioClip>;

    VixAudioDataHandler(const VixAudioSetting* setting, const ILangVoiceMapper* mapper);

    // Throws AudioConfigurationException when the setting has no group for the language's voice.
    void LoadVoiceAssets(const VixAudioSetting* setting, const std::string& language);

    const AudioData* GetAudioData(const std::string& key) const;
    bool IsContain(const std::string& key) const { return GetAudioData(key) != nullptr; }
    ClipPtr GetRandom(const std::string& key) const;
    // Throws AudioConfigurationException for a missing key or an index out of its clips.
    ClipPtr Get(const std::string& key, int index) const;
    const std::vector<ClipPtr>& GetClips(const std::string& key) const;
    int IndexOf(const std::string& key, const ClipPtr& clip) const;
    float GetDelay(const std::string& key) const;
    // The mobile effect on Android and iPhone, the default one elsewhere; null for a missing key.
    std::shared_ptr<VibrationBase> GetVibration(const std::string& key) const;
    const MusicAudioData& GetMusicAudioData(const std::string& key) const;
    // The music entry of the key, shared; throws AudioConfigurationException for a missing key or
    // one that is not music.
    std::shared_ptr<const MusicAudioData> RequireMusic(const std::string& key) const;
    void Preload(const std::string& key) const;

private:
    const AudioData& Require(const std::string& key) const;
    std::unordered_map<std::string, std::shared_ptr<AudioData>> m_dataDict;
    const ILangVoiceMapper* m_mapper;
};

}  // namespace Vix
