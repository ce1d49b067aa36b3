/*
 * Animates a button as it is pressed: pointer down shrinks a display transform, pointer up swells
 * it past full size and then settles it. Awake looks up the transform and the button, Start fills
 * in a missing transform and subscribes to the pointer streams, and enabling resets the scale.
 * Press and release run as detached tasks that share the one transform.
 */
#include "game/UI/Widgets/ButtonClickPeformer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/ObservableTriggers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/PointerEventData.h"

namespace Tarn::Items {

namespace {
// Scales x and y, keeping the current z; tagged with the transform so it ends with it.
Engine::Tween ScaleTo(Engine::Transform* t, float xy, float duration) {
    // The two lambdas run on later frames, when the transform may be gone; the getter then answers
    // one and the setter does nothing.
    Engine::Ref<Engine::Transform> ref(t);
    const float z = t->localScale().z;
    return Engine::Tweens::To<Engine::Vector3>(
               [ref] { return ref ? ref->localScale() : Engine::Vector3::one(); },
               [ref](Engine::Vector3 v) {
                   if (ref) ref->SetLocalScale(v);
               },
               Engine::Vector3(xy, xy, z), duration)
        .SetTarget(t);
}
}  // namespace

void ButtonClickPeformer::Awake() {
    // Stays null when there is no such child; Start then picks a replacement.
    m_buttonDisplayer = Engine::Ref<Engine::Transform>(transform()->Find("Display"));
    m_button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
}

void ButtonClickPeformer::Start() {
    if (!m_buttonDisplayer) {
        Engine::Debug::LogWarning("Button Displayer is null, use button transform instead", this);
        Engine::Button* button = m_button.get();
        m_buttonDisplayer = Engine::Ref<Engine::Transform>(button ? button->transform() : transform());
    }
    // The handlers capture a bare this, so AddTo has to end the subscriptions together with the
    // component.
    OnPointerDownAsObservable()
        .Subscribe([this](Engine::PointerEventData*) { PressAsync().Forget(); })
        .AddTo(this);
    OnPointerUpAsObservable()
        .Subscribe([this](Engine::PointerEventData*) { ReleaseAsync().Forget(); })
        .AddTo(this);
    OnPointerClickAsObservable().Subscribe([](Engine::PointerEventData*) {}).AddTo(this);
}

// Clears a scale left over from an interrupted animation. The display can still be null here if
// Start has not yet chosen the fallback.
void ButtonClickPeformer::OnEnable() {
    if (Engine::Transform* d = m_buttonDisplayer.get()) d->SetLocalScale(Engine::Vector3::one());
}

Engine::Rx::Observable<Engine::PointerEventData*> ButtonClickPeformer::OnPointerDownAsObservable() const {
    return Engine::Rx::OnPointerDownAsObservable(gameObject());
}
Engine::Rx::Observable<Engine::PointerEventData*> ButtonClickPeformer::OnPointerUpAsObservable() const {
    return Engine::Rx::OnPointerUpAsObservable(gameObject());
}
Engine::Rx::Observable<Engine::PointerEventData*> ButtonClickPeformer::OnPointerClickAsObservable() const {
    return Engine::Rx::OnPointerClickAsObservable(gameObject());
}

// A missing button counts as not interactable, so the object then does not animate at all, even
// though Start found a transform for it.
bool ButtonClickPeformer::Interactable() const {
    Engine::Button* button = m_button.get();
    return button && button->interactable();
}

// A newer press or release does not stop a running one: its tween simply starts on the same
// transform as well.
Engine::Task<void> ButtonClickPeformer::PressAsync() {
    Engine::Transform* d = m_buttonDisplayer.get();
    if (!d || !Interactable()) co_return;
    // A display at (1, 1, 1) ends at (0.8, 0.8, 1).
    co_await ScaleTo(d, 0.8f, kStepSeconds).AwaitCompletion();
}

Engine::Task<void> ButtonClickPeformer::ReleaseAsync() {
    Engine::Transform* d = m_buttonDisplayer.get();
    if (!d || !Interactable()) co_return;
    co_await ScaleTo(d, 1.1f, kStepSeconds).AwaitCompletion();
    // Read again because the transform may have been destroyed during the wait. The full release
    // goes to 1.1 and then 1.0, taking two steps of kStepSeconds.
    if (Engine::Transform* still = m_buttonDisplayer.get())
        co_await ScaleTo(still, 1.0f, kStepSeconds).AwaitCompletion();
}

// Empty because both references are found in Awake, not set from scene data.
void ButtonClickPeformer::Reflect(Engine::TypeBuilder<ButtonClickPeformer>&) {}

namespace {
const Engine::RegisterComponent<ButtonClickPeformer> kButtonClickPeformerComponent;
}  // namespace

}  // namespace Tarn::Items
