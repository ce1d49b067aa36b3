#pragma once
// One audio source as a channel plays it: a clip, looping or not, 2-D or 3-D, every volume change
// a short fade of the source (track volume x the owning channel's volume). Tracks live in the
// shared pool; a channel owns one from taking it until its dispose action hands it back. Each
// take starts a new generation: work that outlives a track's hand-back compares the generation it
// started with before touching the track.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "audio/AudioParam.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace Engine

namespace Vix {

class VixAudioPlayer;

class VixAudioTrack : public Engine::MonoBehaviour {
public:
    using ClipPtr = std::shared_ptr<Engine::AudioClip>;
    static constexpr float kDefaultFade = 0.5f;

    VixAudioTrack& SetVolume(float volume, float duration);
    // Re-applies track volume x channel volume over 0.5 s (the channel's volume changed).
    VixAudioTrack& SetVolume();
    void SetMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group);
    void Prepare();
    VixAudioTrack& SetLoop(bool loop);
    void SetParam(const AudioParam& param);
    VixAudioTrack& SetTime(float at);
    VixAudioTrack& SetTimeAs(const VixAudioTrack& other);
    void SetPosition(float x, float y, float z);
    VixAudioTrack& Play(ClipPtr clip);
    void PlayOneShot(ClipPtr clip, const AudioParam& param = AudioParam::Default());
    void Set3DAudioEnabled(bool enabled);
    VixAudioTrack& Stop(float fade, std::function<void()> onStop = {});
    VixAudioTrack& Pause(float fade);
    VixAudioTrack& Resume(float fade, float vol);
    void ForceCompleteTweens();
    void Dispose();
    void SetHandler(VixAudioPlayer* player, std::function<void(VixAudioTrack*)> disposeAction);

    bool IsHandling() const { return static_cast<bool>(m_player); }
    VixAudioPlayer* Player() const { return m_player.get(); }
    float Volume() const { return m_trackVolume; }
    float RealVolume() const;
    Engine::AudioSource* GetAudioSource() const { return m_source.get(); }
    bool IsPlaying() const { return m_source && m_source->isPlaying(); }
    bool IsStopping() const { return m_isStopping; }
    bool Is3D() const { return m_is3D; }
    const ClipPtr& Clip() const;
    const std::shared_ptr<Engine::AudioMixerGroup>& MixerGroup() const { return m_mixerGroup; }
    float CurrentPlayTime() const { return m_currentPlayTime; }
    // The sound key the owning channel plays on it ("" when none).
    const std::string& Key() const { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }
    // Moves on every take and every hand-back.
    uint64_t Generation() const { return m_generation; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<VixAudioTrack>&) {}

private:
    void OnAudioConfigurationChanged(bool deviceWasChanged);
    void FadeSourceTo(float target, float duration, std::function<void()> onComplete = {});
    void ResetTrack();
    float OwnerVolume() const;

    Engine::Ref<Engine::AudioSource> m_source;
    Engine::Ref<VixAudioPlayer> m_player;
    float m_trackVolume = 1;
    Engine::Tween m_tween;
    std::shared_ptr<Engine::AudioMixerGroup> m_mixerGroup;
    std::function<void(VixAudioTrack*)> m_disposeAction;
    bool m_isStopping = false;
    bool m_is3D = false;
    float m_currentPlayTime = 0;
    uint64_t m_generation = 0;
    std::string m_key;
};

inline const Engine::RegisterComponent<VixAudioTrack> kVixAudioTrackComponent;

}  // namespace Vix
