#pragma once
// One disc of the necklace lock: a click reports it to the lock, Rotate turns it one step.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::Puzzles {

class NecklaceLockDisc : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    float rotateDuration = 0.5f;
    float stepDegree = 45;
    int correctStep = 0;
    int m_currentStep = 0;
    Engine::ListenerList<NecklaceLockDisc*> onClick;

    bool isCorrect() const { return correctStep == m_currentStep; }
    // Advances the step at once; the returned tween only shows it, the short way round.
    Engine::Tween Rotate();

    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<NecklaceLockDisc>& t);
};

}  // namespace Tarn::Puzzles
