/*
 * Funnels pointer, physics and custom events into one delegate call. Each handler names its kind
 * and ends in TriggerEvent; physics contacts pass through OnContact first, which filters them by
 * tag. A component answers only to the kind in m_type, and m_triggerCount limits how often it
 * fires.
 */
#include "framework/Components/EventTriggerBehaviourBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

namespace Basalt {

void EventTriggerBehaviourBase::TriggerEvent(EventType kind) {
    // A count of 0 means used up and a negative one means no limit. With 2, the event fires twice
    // (2, 1, 0) and a third is ignored; -1 is never lowered.
    if (kind != m_type || m_triggerCount == 0) return;
    // Lowered before the delegate runs, so a delegate that raises the same event again meets the
    // reduced count. A trigger is used up even when no delegate is set.
    if (m_triggerCount > 0) --m_triggerCount;
    if (m_receiverDelegate) m_receiverDelegate(m_strParams);
}

void EventTriggerBehaviourBase::OnContact(EventType kind, const Engine::GameObject* other) {
    // An empty tag matches nothing rather than everything, so a component set to a contact kind
    // needs a tag to fire at all. Pointer and custom events do not look at the tag.
    if (m_triggerTag.empty() || !other || !other->CompareTag(m_triggerTag)) return;
    TriggerEvent(kind);
}

void EventTriggerBehaviourBase::OnPointerEnter(Engine::PointerEventData&) {
    TriggerEvent(EventType::EnginePointerEnter);
}
void EventTriggerBehaviourBase::OnPointerExit(Engine::PointerEventData&) {
    TriggerEvent(EventType::EnginePointerExit);
}
void EventTriggerBehaviourBase::OnPointerDown(Engine::PointerEventData&) {
    TriggerEvent(EventType::EnginePointerDown);
}
void EventTriggerBehaviourBase::OnPointerClick(Engine::PointerEventData&) {
    TriggerEvent(EventType::EnginePointerClick);
}
void EventTriggerBehaviourBase::OnPointerUp(Engine::PointerEventData&) {
    TriggerEvent(EventType::EnginePointerUp);
}
void EventTriggerBehaviourBase::CustomEvent() {
    TriggerEvent(EventType::CustomEvent);
}

void EventTriggerBehaviourBase::OnTriggerEnter2D(Engine::Collider2D* other) {
    // A missing collider becomes a null object, which OnContact drops.
    OnContact(EventType::Engine2DTriggerEnter, other ? other->gameObject() : nullptr);
}
void EventTriggerBehaviourBase::OnTriggerExit2D(Engine::Collider2D* other) {
    OnContact(EventType::Engine2DTriggerExit, other ? other->gameObject() : nullptr);
}
void EventTriggerBehaviourBase::OnCollisionEnter2D(const Engine::Collision2D& c) {
    OnContact(EventType::Engine2DCollisionEnter, c.transform() ? c.transform()->gameObject() : nullptr);
}
void EventTriggerBehaviourBase::OnCollisionExit2D(const Engine::Collision2D& c) {
    OnContact(EventType::Engine2DCollisionExit, c.transform() ? c.transform()->gameObject() : nullptr);
}
// The 3D contacts are kinds of their own: a component set to Engine2DTriggerEnter does not react
// here.
void EventTriggerBehaviourBase::OnTriggerEnter(Engine::Collider* other) {
    OnContact(EventType::EngineTriggerEnter, other ? other->gameObject() : nullptr);
}
void EventTriggerBehaviourBase::OnTriggerExit(Engine::Collider* other) {
    OnContact(EventType::EngineTriggerExit, other ? other->gameObject() : nullptr);
}
void EventTriggerBehaviourBase::OnCollisionEnter(const Engine::Collision& c) {
    OnContact(EventType::EngineCollisionEnter, c.transform() ? c.transform()->gameObject() : nullptr);
}
void EventTriggerBehaviourBase::OnCollisionExit(const Engine::Collision& c) {
    OnContact(EventType::EngineCollisionExit, c.transform() ? c.transform()->gameObject() : nullptr);
}

}  // namespace Basalt

namespace Basalt {

void EventTriggerBehaviourBase::Reflect(Engine::TypeBuilder<EventTriggerBehaviourBase>& t) {
    t.Field("m_type", &EventTriggerBehaviourBase::m_type);
    t.Field("m_triggerTag", &EventTriggerBehaviourBase::m_triggerTag);
    t.Field("m_triggerCount", &EventTriggerBehaviourBase::m_triggerCount);
    // Callers that find the method by name depend on this text, so it has to stay even if the C++
    // method is renamed.
    t.Method("CustomEvent", &EventTriggerBehaviourBase::CustomEvent);
}

}  // namespace Basalt
