/*
 * Holds injected samples until the world's input phase makes them the reading. Each injection
 * stores a pending value with its own flag, and the first one of either kind adds the phase hook.
 * NextFrame then takes over just the flagged values, so a rate alone leaves the attitude as it
 * was.
 */
#include "engine/input/Gyroscope.h"

#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

Gyroscope& Input::gyro() {
    static Gyroscope g;
    // The world's reset drops the input hook too, so the next injection must hook again.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { g = Gyroscope(); });
    return g;
}

void Gyroscope::InjectRotationRate(Vector3 rate) {
    m_pendingRate = rate;
    m_hasRate = true;
    if (!m_hooked) {
        m_hooked = true;
        World::Get().AddHook(FramePhase::Input, [this] { NextFrame(); });
    }
}

void Gyroscope::InjectAttitude(Quaternion attitude) {
    m_pendingAttitude = attitude;
    m_hasAttitude = true;
    if (!m_hooked) {
        m_hooked = true;
        World::Get().AddHook(FramePhase::Input, [this] { NextFrame(); });
    }
}

// m_hooked stays set, as clearing it would add a second hook.
void Gyroscope::Reset() {
    m_enabled = false;
    m_attitude = Quaternion::identity();
    m_rotationRate = Vector3::zero();
    m_hasRate = m_hasAttitude = false;
}

void Gyroscope::NextFrame() {
    if (m_hasRate) m_rotationRate = m_pendingRate;
    if (m_hasAttitude) m_attitude = m_pendingAttitude;
    m_hasRate = m_hasAttitude = false;
}

}  // namespace Engine
