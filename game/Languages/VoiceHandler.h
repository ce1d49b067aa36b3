#pragma once
// The voice lines of the texts. Minimal for now: no clips are played and no text has a voice;
// Play answers 0.
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Tarn::Languages {

class VoiceHandler {
public:
    // Plays the key's voice at the sender (2D without one), stopping the previous one; the
    // clip's length in seconds, 0 when the key has no voice.
    float Play(std::string_view key, Engine::Transform* sender);
    // The last voice played, empty before any.
    const std::string& LastKey() const { return m_lastKey; }
    int PlayCount() const { return m_playCount; }

private:
    std::string m_lastKey;
    int m_playCount = 0;
};

}  // namespace Tarn::Languages
