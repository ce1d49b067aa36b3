#pragma once
// Plays baked lip-sync data in real time on the game clock: every frame after the start it reports
// the data's frame for the time since the line began, and one frame at rest when the data has run
// out or the play is stopped. It makes no sound: whoever plays the voice plays the clip.
//
// A start delay holds the mouth still until the line's sound begins: the sound's own wait and this
// one end on the same frame (both count game time from the request and are due from the next
// frame on).
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/LipSyncData.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"

namespace Engine {

class BakedLipSyncPlayer : public MonoBehaviour {
public:
    // Called once per frame while a line plays, then once at rest.
    ListenerList<const LipSyncFrame&> OnLipSyncUpdate{WalkRule::Snapshot};

    // Replaces any line playing now (without a rest frame between them); null data only stops.
    void Play(std::shared_ptr<const LipSyncData> data, float delay = 0);
    // Ends the line with a rest frame; nothing when none plays.
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(m_data); }
    // Whether the delay is over and frames are being reported.
    bool IsSpeaking() const;
    const std::shared_ptr<const LipSyncData>& Data() const { return m_data; }
    // The frame last reported (rest before any).
    const LipSyncFrame& Current() const { return m_current; }

    void Update() override;
    static void Reflect(TypeBuilder<BakedLipSyncPlayer>&) {}

private:
    void Report(const LipSyncFrame& frame);

    std::shared_ptr<const LipSyncData> m_data;
    double m_startAt = 0;  // game time at which the line's first frame is due
    int m_playFrame = 0;   // the engine frame of the request: its own update reports nothing
    LipSyncFrame m_current;
};

inline const RegisterComponent<BakedLipSyncPlayer> kBakedLipSyncPlayerComponent;

}  // namespace Engine
