#pragma once
// The rattle of a sound switch while it plays: a light pulse at most every 0.05 s of game time,
// alternating a selection and a light-impact preset. It goes to the platform directly, so the
// player's haptics option does not silence it.
#include <memory>

namespace Vix {

class PresetVibration;

class ContinousVibration {
public:
    static constexpr float kColdDownTime = 0.05f;
    ContinousVibration();
    void Tick();

private:
    float m_previousVibrateTime = 0;
    bool m_isPrevPop = false;
    std::shared_ptr<PresetVibration> m_pressVib;
    std::shared_ptr<PresetVibration> m_releaseVib;
};

}  // namespace Vix
