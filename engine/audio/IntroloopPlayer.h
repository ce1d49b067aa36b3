#pragma once
// The one intro/loop music player: an object that survives scene loads with two sources, so a new
// piece can fade in on one while the old one fades out on the other. A piece plays its intro once
// and then loops from its intro boundary to the clip's end (a non-looping piece plays once).
//
// Cross-fades are equal power: over the fade length T the incoming piece's gain is sin(x·π/2) and
// the outgoing one's cos(x·π/2) (times the gain it had when the fade began), x = elapsed / T, so
// the summed power of two uncorrelated pieces stays level. A stop with a fade uses the same
// falling curve. Fades follow the loop's unscaled time, as the mixer does.
#include <cstdint>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class AudioMixerGroup;
class AudioSource;
class IntroloopAudio;

class IntroloopPlayer : public MonoBehaviour {
public:
    // The player, made on first use on an object "IntroloopPlayer" kept across scene loads.
    static IntroloopPlayer* Instance();

    // Plays the asset from `startTime` seconds, fading it in (and whatever played out) over
    // `fadeLength` seconds; 0 or less switches at once. A null asset or one without a clip only
    // fades out what played.
    void Play(std::shared_ptr<IntroloopAudio> audio, float fadeLength, float startTime, bool looping = true);
    // Fades the playing piece out over `fadeLength` and stops it; IsPlaying is false at once.
    void Stop(float fadeLength);
    void Seek(float seconds);
    bool IsPlaying() const;
    // Seconds and frames into the playing piece's clip (0 when none plays).
    float GetPlayheadTime() const;
    int64_t GetPlayheadSample() const;
    // The asset playing (null when none).
    const std::shared_ptr<IntroloopAudio>& Playing() const;
    // Takes the playing asset's volume scale again (its `volume` was changed).
    void ApplyVolumeSettingToAllTracks();
    void Preload(const std::shared_ptr<IntroloopAudio>& audio);
    // The group of the template source (the sources made later) and of both sources.
    void SetMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    const std::shared_ptr<AudioMixerGroup>& MixerGroup() const { return m_group; }

    // The equal-power curves, x in [0, 1].
    static float FadeInGain(float x);
    static float FadeOutGain(float x);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<IntroloopPlayer>&) {}

private:
    struct Lane {
        Ref<AudioSource> source;
        std::shared_ptr<IntroloopAudio> audio;
        float envelope = 0;  // the fade's gain now
        float from = 0;      // the gain a falling fade started at
        float elapsed = 0;
        float length = 0;
        bool rising = false;
        bool fading = false;
    };
    Lane& Current() { return m_lanes[m_current]; }
    const Lane& Current() const { return m_lanes[m_current]; }
    void FadeOut(Lane& lane, float length);
    void Apply(Lane& lane);
    void Step(Lane& lane, float dt);

    Lane m_lanes[2];
    int m_current = 0;
    bool m_playing = false;
    std::shared_ptr<AudioMixerGroup> m_group;
};

inline const RegisterComponent<IntroloopPlayer> kIntroloopPlayerComponent;

}  // namespace Engine
