#pragma once
// The framework's own small audio player, apart from the game's audio library: every play gets
// an audio source on a child object of its own ("Audio: " + the clip's name), made when its
// delay has passed. Later overlapping plays get higher priority (lower numbers). A play without
// a loop removes its object once the clip's length has passed.
//
// Stop removes the children, which ends every play that has started; a play still waiting for
// its delay is not cancelled and starts when the delay is up.
#include <functional>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Basalt {

// One play: its clip, loop, delay in seconds, volume (-1 or anything not above 0: the player's)
// and what to call with the source once it plays.
struct AudioInfo {
    std::shared_ptr<Engine::AudioClip> Clip;
    bool IsLoop = false;
    float Delay = 0;
    float Volume = -1;
    std::function<void(Engine::AudioSource*)> Callback;
};

class AudioPlayer : public Engine::MonoBehaviour {
public:
    using Callback = std::function<void(Engine::AudioSource*)>;
    std::string_view GetTypeName() const override { return "AudioPlayer"; }

    // The volume of plays that bring none; plays already running keep theirs.
    void SetVolume(float volume) { m_volume = volume; }
    // Also mutes (or unmutes) every source under the player now.
    void SetMute(bool mute);

    void Play(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float delay, Callback callback);
    void Play(std::shared_ptr<Engine::AudioClip> clip, Callback callback = {});
    void Play(std::shared_ptr<Engine::AudioClip> clip, float delay, Callback callback);
    void Play(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, Callback callback);
    void PlayByVolume(std::shared_ptr<Engine::AudioClip> clip, float volume, Callback callback = {});
    void Stop();

    // Plays started whose clip length has not yet passed.
    int amount() const { return m_amount; }

    static void Reflect(Engine::TypeBuilder<AudioPlayer>& t);

private:
    void StartPlay(AudioInfo info);
    static Engine::Routine PlayRoutine(Engine::Ref<AudioPlayer> self, AudioInfo info);

    float m_volume = 1;
    bool m_isMute = false;
    int m_amount = 0;
};

inline const Engine::RegisterComponent<AudioPlayer> kAudioPlayerComponent;

}  // namespace Basalt
