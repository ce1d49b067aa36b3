/*
 * Passes clicks on to its listeners and turns by one step when told to; a click alone does not
 * turn it.
 */
#include "game/Puzzles/MiniGame/NecklaceLock/NecklaceLockDisc.h"

#include "engine/tween/TransformTweens.h"
#include "game/Puzzles/MiniGame/NecklaceLock/NecklaceLockRules.h"

namespace Tarn::Puzzles {

// The angle is computed from the step, not added to the last angle, so errors cannot pile up. At
// 45 degrees, step 7 goes to 0 and the target from 315 to 0.
Engine::Tween NecklaceLockDisc::Rotate() {
    m_currentStep = NecklaceLockRules::NextStep(m_currentStep, stepDegree);
    return Engine::TransformTweens::DOLocalRotate(transform(),
                                                  {0, 0, stepDegree * static_cast<float>(m_currentStep)},
                                                  rotateDuration, Engine::RotateMode::Fast);
}

void NecklaceLockDisc::OnPointerClick(Engine::PointerEventData&) {
    onClick.Invoke(this);
}

void NecklaceLockDisc::Reflect(Engine::TypeBuilder<NecklaceLockDisc>& t) {
    t.Field("rotateDuration", &NecklaceLockDisc::rotateDuration);
    t.Field("stepDegree", &NecklaceLockDisc::stepDegree);
    t.Field("correctStep", &NecklaceLockDisc::correctStep);
    t.Field("m_currentStep", &NecklaceLockDisc::m_currentStep);
}

}  // namespace Tarn::Puzzles
