/*
 * Holds one sequence per clip, replaced by InitSequence and scrubbed by SetTime.
 */
#include "game/Timeline/TimeControlBase.h"

#include "engine/tween/Tweens.h"

namespace Tarn {

void TimeControlBase::InitSequence() {
    if (m_tweener) {
        // Rewound before the kill, because a killed tween no longer moves its target.
        m_tweener.Goto(0, false);
        m_tweener.Kill();
    }
    m_tweener = Engine::Tweens::NewSequence();
}

void TimeControlBase::SetTime(double time) {
    if (m_tweener) m_tweener.Goto(static_cast<float>(time), false);
}

}  // namespace Tarn
