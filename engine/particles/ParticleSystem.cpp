/*
 * Runs an emission clock: Play, Stop and Pause set the flags of one system or of its tree, and
 * Update advances a playing one by game time.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(p);
}

void ParticleSystem::Start() {
    if (m_playOnAwake && !m_playing) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* p) {
        // A paused system resumes where it was; any other, even one already playing, starts again
        // from 0.
        if (!p->m_paused) p->m_time = 0;
        p->m_playing = true;
        p->m_paused = false;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* p) {
        p->m_playing = false;
        p->m_paused = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* p) {
        if (!p->m_playing) return;
        p->m_playing = false;
        p->m_paused = true;
    });
}

void ParticleSystem::Update() {
    if (!m_playing) return;
    m_time += Time::deltaTime();
    if (m_time < m_duration) return;
    // Looping with a duration of 5, a time of 5.2 wraps to 0.2. A zero duration ends at once
    // instead, since fmod by 0 gives NaN.
    if (m_loop && m_duration > 0) {
        m_time = std::fmod(m_time, m_duration);
    } else {
        m_time = m_duration;
        m_playing = false;
    }
}

}  // namespace Engine
