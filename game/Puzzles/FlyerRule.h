#pragma once
// The flyer's cuts without a scene: the scissors make the first cut; each finished cut animation
// allows one tap, which makes the next cut. Once all three are made, a tap after a further
// finished animation only replays the middle cut's trigger, with no sound and no step.
namespace Tarn::Puzzles::FlyerRule {

class Cuts {
public:
    enum class Trigger { None, Step1, Step2 };
    struct Tap {
        Trigger trigger = Trigger::None;
        int sound = 0;          // which cut sound plays (2 or 3), 0 for none
        bool hoverOff = false;  // the last cut: the cursor stops reacting
    };

    // The scissors were used: the first cut.
    void ScissorsUsed() { m_step = 1; }
    // A cut animation has finished: the next tap counts.
    void CutAnimationFinished() { m_armed = true; }
    Tap TapFlyer() {
        Tap t;
        if (!m_armed) return t;
        m_armed = false;
        if (m_step == 2) {
            m_step = 3;
            t = {Trigger::Step2, 3, true};
        } else {
            t.trigger = Trigger::Step1;
            if (m_step == 1) {
                m_step = 2;
                t.sound = 2;
            }
        }
        return t;
    }
    int step() const { return m_step; }
    bool armed() const { return m_armed; }

private:
    int m_step = 0;
    bool m_armed = false;
};

}  // namespace Tarn::Puzzles::FlyerRule
