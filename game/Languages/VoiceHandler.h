#pragma once
// The voice lines of the texts: a text key names a voice key through the audio setting's
// LangVoicePairs, and the voice channel plays one line at a time, the baked mouth of the clip it
// chose beside it. The voice key is the same in every voice language; the language decides which
// recordings the audio data holds under it.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "audio/VixAudioTrack.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"

namespace Engine {
class Transform;
}

namespace Vix {
class VixAudioPlayer;
class VixAudioSetting;
}  // namespace Vix

namespace Tarn::Languages {

class VoiceHandler {
public:
    using TrackRef = Engine::Ref<Vix::VixAudioTrack>;
    static constexpr float k_fastFadeout = 0.1f;

    // Plays the voice line of the text key, as a 3D sound at the sender when there is one; the
    // clip's length in seconds, 0 when nothing plays. The line before fades out over 0.1 s.
    float Play(std::string_view osKey, Engine::Transform* sender);
    // Stops the current line with the channel's default fade, and its mouth.
    void Stop();
    // The voice key of a text key, "" when it has none.
    std::string GetVoiceKey(std::string_view osKey);

    bool IsPlaying() const;
    const TrackRef& currentTrack() const { return m_curTrack; }
    // Each started line's track.
    Engine::ListenerList<const TrackRef&> OnPlayVoice;

private:
    static Vix::VixAudioPlayer& voicePlayer();
    static const Vix::VixAudioSetting* audioSetting();
    void BuildTable();
    bool OwnsCurrent() const;
    float PlayLine(const std::string& osKey, const std::string& voiceKey, Engine::Transform* sender);

    std::unordered_map<std::string, std::string> m_dataDict;
    bool m_isTableBuilt = false;
    TrackRef m_curTrack;
    uint64_t m_curGeneration = 0;
};

}  // namespace Tarn::Languages
