/*
 * Turns engine notifications into streams by two routes. The pointer and disable functions find or
 * add a trigger component on the object and return the stream of its subject, so subscribers to
 * one object share a trigger. The click and parent-change functions register a separate listener
 * per subscription and take it off when that subscription is disposed. They check that their
 * source still exists at subscription, not only when the stream is made.
 */
#include "engine/rx/ObservableTriggers.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformEvents.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"

namespace Engine::Rx {

// The triggers hold nothing but a runtime subject, so they describe no fields to the builder.
void ObservablePointerDownTrigger::Reflect(TypeBuilder<ObservablePointerDownTrigger>&) {}
void ObservablePointerUpTrigger::Reflect(TypeBuilder<ObservablePointerUpTrigger>&) {}
void ObservablePointerClickTrigger::Reflect(TypeBuilder<ObservablePointerClickTrigger>&) {}
void ObservableEnableTrigger::Reflect(TypeBuilder<ObservableEnableTrigger>&) {}

namespace {

// Reuses a trigger already on the object, so repeated calls don't stack components. A null or dead
// object gives nullptr, which the callers turn into a stream that never emits.
template <class T>
T* TriggerOn(GameObject* go) {
    if (!go || !go->IsAlive()) return nullptr;
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
}

}  // namespace

Observable<PointerEventData*> OnPointerDownAsObservable(GameObject* go) {
    auto* t = TriggerOn<ObservablePointerDownTrigger>(go);
    return t ? t->OnPointerDownAsObservable() : Observable<PointerEventData*>::Never();
}

Observable<PointerEventData*> OnPointerUpAsObservable(GameObject* go) {
    auto* t = TriggerOn<ObservablePointerUpTrigger>(go);
    return t ? t->OnPointerUpAsObservable() : Observable<PointerEventData*>::Never();
}

Observable<PointerEventData*> OnPointerClickAsObservable(GameObject* go) {
    auto* t = TriggerOn<ObservablePointerClickTrigger>(go);
    return t ? t->OnPointerClickAsObservable() : Observable<PointerEventData*>::Never();
}

Observable<Unit> OnDisableAsObservable(GameObject* go) {
    auto* t = TriggerOn<ObservableEnableTrigger>(go);
    return t ? t->OnDisableAsObservable() : Observable<Unit>::Never();
}

Observable<Unit> OnClickAsObservable(Button* button) {
    if (!button) return Observable<Unit>::Never();
    Ref<Button> ref(button);
    // Runs once per subscription. A button that is gone by then completes the observer at once,
    // whereas a null button passed in above gives a stream that stays silent.
    return Observable<Unit>([ref](const Observer<Unit>& o) -> Subscription {
        Button* b = ref.get();
        if (!b) {
            o.OnCompleted();
            return Subscription();
        }
        // Each subscriber's listener is told apart by its own key.
        auto key = std::make_shared<char>(0);
        auto listener = Callback<>::Make(key.get(), [o] { o.OnNext(Unit{}); });
        b->onClick().AddListener(listener);
        // The callback got only the raw address of the key, so the shared pointer goes to the
        // subscription; an address freed early could be reused by another listener.
        return Subscription::Create(
            [ref, id = listener.Identity()] {
                if (Button* alive = ref.get()) alive->onClick().RemoveListener(id);
            },
            key);
    });
}

Observable<Unit> OnTransformParentChangedAsObservable(const Component* component) {
    if (!component) return Observable<Unit>::Never();
    std::weak_ptr<ObjState> life = component->State();
    // A raw pointer, to be dereferenced only after alive() has returned true.
    const Component* watched = component;
    return Observable<Unit>([life, watched](const Observer<Unit>& o) -> Subscription {
        auto alive = [life] {
            auto s = life.lock();
            // The state block can outlast its object while others hold it, so the flag is tested
            // as well as the lock.
            return s && s->alive;
        };
        if (!alive()) {
            o.OnCompleted();
            return Subscription();
        }
        struct Watch {
            ListenerId id;
            bool done = false;
        };
        auto w = std::make_shared<Watch>();
        // Reached both from disposal and from the callback; done makes the second call do nothing.
        auto stop = [w] {
            if (w->done) return;
            w->done = true;
            TransformEvents::ParentChanged().Remove(w->id);
        };
        w->id = TransformEvents::ParentChanged().Add(
            Callback<Transform*>::Make(w.get(), [w, o, alive, watched, stop](Transform* moved) {
                if (w->done) return;
                if (!alive()) {
                    // Stopping comes first, so an observer that disposes its subscription while
                    // completing finds done already set.
                    stop();
                    o.OnCompleted();
                    return;
                }
                Transform* mine = watched->transform();
                // With root > panel > label, moving panel emits for a watcher of label, but moving
                // label emits nothing for a watcher of panel.
                if (mine && (mine == moved || mine->IsChildOf(moved))) o.OnNext(Unit{});
            }));
        return Subscription::Create(stop);
    });
}

namespace {
// Namespace-scope objects, so their constructors run during static initialization without an
// explicit call.
const RegisterComponent<ObservablePointerDownTrigger> kPointerDownTrigger;
const RegisterComponent<ObservablePointerUpTrigger> kPointerUpTrigger;
const RegisterComponent<ObservablePointerClickTrigger> kPointerClickTrigger;
const RegisterComponent<ObservableEnableTrigger> kEnableTrigger;
}  // namespace

}  // namespace Engine::Rx
