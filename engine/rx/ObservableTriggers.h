#pragma once
// Streams of an object's engine notifications: the pointer down, up and click the event system
// sends it, its disabling, a button's clicks and its transform's parent changes. The pointer and
// disable streams come from small trigger components, added to the object on first use (or
// placed on a template); each stream completes when its trigger is destroyed.
//
//   Rx::OnPointerDownAsObservable(gameObject()).Subscribe([this](Engine::PointerEventData*) { Shrink(); })
//       .AddTo(this);
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {
class Button;
class Component;
class GameObject;
}  // namespace Engine

namespace Engine::Rx {

// The event data is valid only while the notification is handled.
class ObservablePointerDownTrigger : public MonoBehaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData& eventData) override { m_subject.OnNext(&eventData); }
    void OnDestroy() override { m_subject.OnCompleted(); }
    Observable<PointerEventData*> OnPointerDownAsObservable() const { return m_subject.AsObservable(); }
    static void Reflect(TypeBuilder<ObservablePointerDownTrigger>& t);

private:
    Subject<PointerEventData*> m_subject;
};

class ObservablePointerUpTrigger : public MonoBehaviour, public IPointerUpHandler {
public:
    void OnPointerUp(PointerEventData& eventData) override { m_subject.OnNext(&eventData); }
    void OnDestroy() override { m_subject.OnCompleted(); }
    Observable<PointerEventData*> OnPointerUpAsObservable() const { return m_subject.AsObservable(); }
    static void Reflect(TypeBuilder<ObservablePointerUpTrigger>& t);

private:
    Subject<PointerEventData*> m_subject;
};

class ObservablePointerClickTrigger : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override { m_subject.OnNext(&eventData); }
    void OnDestroy() override { m_subject.OnCompleted(); }
    Observable<PointerEventData*> OnPointerClickAsObservable() const { return m_subject.AsObservable(); }
    static void Reflect(TypeBuilder<ObservablePointerClickTrigger>& t);

private:
    Subject<PointerEventData*> m_subject;
};

// Tells when its object stops being active (deactivated, or destroyed).
class ObservableEnableTrigger : public MonoBehaviour {
public:
    void OnDisable() override { m_disable.OnNext(Unit{}); }
    void OnDestroy() override { m_disable.OnCompleted(); }
    Observable<Unit> OnDisableAsObservable() const { return m_disable.AsObservable(); }
    static void Reflect(TypeBuilder<ObservableEnableTrigger>& t);

private:
    Subject<Unit> m_disable;
};

// Null objects give streams that never emit.
Observable<PointerEventData*> OnPointerDownAsObservable(GameObject* go);
Observable<PointerEventData*> OnPointerUpAsObservable(GameObject* go);
Observable<PointerEventData*> OnPointerClickAsObservable(GameObject* go);
Observable<Unit> OnDisableAsObservable(GameObject* go);

// Each click the button raises (its onClick, after the persistent listeners). Disposing the
// subscription takes its listener off the button again.
Observable<Unit> OnClickAsObservable(Button* button);

// A unit whenever the parent of the component's transform, or of one of its ancestors, changes.
// Completes at the first change after the component is destroyed.
Observable<Unit> OnTransformParentChangedAsObservable(const Component* component);

}  // namespace Engine::Rx
