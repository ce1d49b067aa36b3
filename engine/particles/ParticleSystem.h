#pragma once
// A particle system without particles: it plays to a clock. Playing emits for `duration`
// seconds of game time (for ever when looping) and then stops emitting; Stop ends the emission
// at once. Play and Stop reach the particle systems of the children too, unless asked not to.
// Its look is its object's ParticleSystemRenderer (material colour).
#include "engine/core/MonoBehaviour.h"

namespace Engine {

class ParticleSystem : public MonoBehaviour {
public:
    float duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds < 0 ? 0 : seconds; }
    bool loop() const { return m_loop; }
    void SetLoop(bool v) { m_loop = v; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool v) { m_playOnAwake = v; }
    // Seconds since the emission started (wrapping when looping).
    float time() const { return m_time; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    bool isStopped() const { return !m_playing && !m_paused; }
    bool isEmitting() const { return m_playing; }

    void Start() override;
    void Update() override;

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    float m_duration = 5.0f;
    bool m_loop = false;
    bool m_playOnAwake = false;
    float m_time = 0;
    bool m_playing = false;
    bool m_paused = false;
};

}  // namespace Engine
