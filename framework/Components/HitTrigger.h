#pragma once
// On an object with a 2D trigger: reports colliders carrying ActiveTag that enter, stay and
// leave, to content-configured listeners, with optional delays. After triggerCount enters
// (when it is 1 or more) leaving is no longer reported; disabling reports a leave with no
// collider unless that count is reached.
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics2d/IPhysicsHandlers2D.h"
#include "framework/Components/Collider2DEvent.h"

namespace Basalt {

class HitTrigger : public Engine::MonoBehaviour, public Engine::ITriggerHandler2D {
public:
    Collider2DEvent onTrigger;
    Collider2DEvent onExit;
    Collider2DEvent onStay;
    int triggerCount = 1;
    std::string ActiveTag;
    float triggerDelay = 0;
    float exitDelay = 0;

    void Awake() override {}
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnDisable() override;

    // The count of tagged enters becomes triggerCount.
    void Reset() { m_triggerCount = triggerCount; }
    int enterCount() const { return m_triggerCount; }

private:
    bool Tagged(const Engine::Collider2D* other) const;
    bool ExitsSpent() const { return triggerCount >= 1 && m_triggerCount >= triggerCount; }
    void Report(Collider2DEvent& event, float delay, Engine::Collider2D* other);
    Engine::Routine InvokeLater(float seconds, Collider2DEvent* event, Engine::Ref<Engine::Collider2D> other);

    int m_triggerCount = 0;
};

}  // namespace Basalt
