/*
 * Filters 2D trigger contacts by tag and passes them to the listeners, at once or through a
 * coroutine that waits first. Enters are counted, and that count decides whether exits and the
 * report on disabling still go out; stays ignore both count and delay.
 */
#include "framework/Components/HitTrigger.h"

#include "engine/core/GameObject.h"

namespace Basalt {

bool HitTrigger::Tagged(const Engine::Collider2D* other) const {
    return other && other->gameObject()->CompareTag(ActiveTag);
}

Engine::Routine HitTrigger::InvokeLater(float seconds, Collider2DEvent* event,
                                        Engine::Ref<Engine::Collider2D> other) {
    co_await Engine::WaitForSeconds{seconds};
    event->Invoke(other.get());
}

void HitTrigger::Report(Collider2DEvent& event, float delay, Engine::Collider2D* other) {
    if (delay > 0)
        StartCoroutine(InvokeLater(delay, &event, Engine::Ref<Engine::Collider2D>(other)));
    else
        event.Invoke(other);
}

void HitTrigger::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!Tagged(other)) return;
    ++m_triggerCount;  // counted now, whatever the delay
    Report(onTrigger, triggerDelay, other);
}

void HitTrigger::OnTriggerStay2D(Engine::Collider2D* other) {
    if (!Tagged(other)) return;
    onStay.Invoke(other);
}

void HitTrigger::OnTriggerExit2D(Engine::Collider2D* other) {
    // With triggerCount 2, an exit after the first enter is reported; the second enter brings the
    // count to 2 and exits stop.
    if (!Tagged(other) || ExitsSpent()) return;
    Report(onExit, exitDelay, other);
}

void HitTrigger::OnDisable() {
    if (ExitsSpent()) return;
    onExit.Invoke(nullptr);
}

}  // namespace Basalt
