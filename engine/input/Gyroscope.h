#pragma once
// The device gyroscope: a switch, the attitude and the rotation rate (radians per second about
// the device axes). Tests and the scripted input inject samples; an injected sample becomes
// the gyroscope's reading at the start of the next frame (the input phase) and stays until the
// next one, so a device held still keeps reporting the last rate.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Gyroscope {
public:
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // Readings are kept whether the gyroscope is on or not; who reads them checks the switch.
    Quaternion attitude() const { return m_attitude; }
    Vector3 rotationRate() const { return m_rotationRate; }

    // ---- injection (applied from the next frame on)
    void InjectRotationRate(Vector3 rate);
    void InjectAttitude(Quaternion attitude);
    // Back to off, identity attitude and no rotation, nothing pending.
    void Reset();

    // Applies the pending sample; the world's input phase calls it.
    void NextFrame();

private:
    bool m_enabled = false;
    Quaternion m_attitude = Quaternion::identity();
    Vector3 m_rotationRate;
    bool m_hasRate = false;
    bool m_hasAttitude = false;
    Vector3 m_pendingRate;
    Quaternion m_pendingAttitude = Quaternion::identity();
    bool m_hooked = false;
};

}  // namespace Engine
