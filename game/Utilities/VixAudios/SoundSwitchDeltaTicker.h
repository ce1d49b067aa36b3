#pragma once
// Drives a sound switch from a movement per frame (an angle, a distance, a value change): on
// while it moves, off in the first still frame.
#include "engine/core/Ref.h"

namespace Tarn::Utilities {

class SoundSwitch;

class SoundSwitchDeltaTicker {
public:
    static constexpr float kEplision = 0.001f;
    // Throws Engine::ArgumentException "SoundSwitch is null" without a switch.
    explicit SoundSwitchDeltaTicker(SoundSwitch* ss);
    void Tick(float delta);

private:
    Engine::Ref<SoundSwitch> m_soundSwitch;
};

}  // namespace Tarn::Utilities
