#pragma once
// A loop that plays while something moves: On starts it (or resumes it where it paused), Off
// pauses it with a short fade. With isVibrateSupport a playing switch also rattles. The loop's
// track is kept for the switch's enabled life and handed back when it is disabled.
#include <memory>
#include <string>

#include "audio/ContinousVibration.h"
#include "audio/VixAudioTrack.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"

namespace Tarn::Utilities {

class SoundSwitch : public Engine::MonoBehaviour {
public:
    static constexpr float kFadeDuration = 0.1f;

    bool autoPlay = false;
    std::string m_sound;
    bool isVibrateSupport = false;

    void On();
    void Off();
    void SetVolume(float vol);
    bool isPlaying() const { return m_isPlaying; }
    const Engine::Ref<Vix::VixAudioTrack>& Track() const { return m_track; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<SoundSwitch>& t);

private:
    void OnUpdate();
    Engine::Ref<Vix::VixAudioTrack> m_track;
    bool m_isPlaying = false;
    std::unique_ptr<Vix::ContinousVibration> m_vibration;
};

inline const Engine::RegisterComponent<SoundSwitch> kSoundSwitchComponent;

}  // namespace Tarn::Utilities
