#pragma once
// Base of the event relays: one configured event kind (a 2D or 3D contact with a tagged object,
// a pointer action on the object, or a call of CustomEvent) calls the receiver with a fixed text,
// a limited (m_triggerCount > 0) or unlimited (negative) number of times; at 0 it is spent.
// Contact kinds need a tag; pointer kinds and CustomEvent fire without one.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/IPhysicsHandlers.h"
#include "engine/physics2d/IPhysicsHandlers2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "framework/Components/EventType.h"

namespace Basalt {

class EventTriggerBehaviourBase : public Engine::MonoBehaviour,
                                  public Engine::IPointerEnterHandler,
                                  public Engine::IPointerExitHandler,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerClickHandler,
                                  public Engine::IPointerUpHandler,
                                  public Engine::ITriggerHandler2D,
                                  public Engine::ICollisionHandler2D,
                                  public Engine::ITriggerHandler,
                                  public Engine::ICollisionHandler {
public:
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    // Raises the kind CustomEvent.
    void CustomEvent();

    // Content settings.
    EventType type() const { return m_type; }
    void SetType(EventType t) { m_type = t; }
    const std::string& triggerTag() const { return m_triggerTag; }
    void SetTriggerTag(std::string tag) { m_triggerTag = std::move(tag); }
    int triggerCount() const { return m_triggerCount; }
    void SetTriggerCount(int count) { m_triggerCount = count; }

    static void Reflect(Engine::TypeBuilder<EventTriggerBehaviourBase>& t);

protected:
    void TriggerEvent(EventType kind);

    std::function<void(const std::string&)> m_receiverDelegate;
    EventType m_type = EventType::Engine2DTriggerEnter;
    std::string m_triggerTag;
    int m_triggerCount = -1;
    std::string m_strParams;

private:
    void OnContact(EventType kind, const Engine::GameObject* other);
};

}  // namespace Basalt
