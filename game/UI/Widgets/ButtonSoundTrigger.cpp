/*
 * Turns the pointer down, up and click streams of an object into one-shot sounds. OnEnable opens
 * one subscription per stream and OnDisable disposes them, so the enabled flag decides whether a
 * press is heard. Start builds the watch that drives that flag from the button and the image, and
 * each handler ends in PlayOnce with its own key.
 */
#include "game/UI/Widgets/ButtonSoundTrigger.h"

#include <algorithm>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/ObservableTriggers.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarn::Items {

namespace {
// The manager is looked up on each call and no pointer to it is kept, so a sound asked for while
// there is none is silently dropped.
void PlayOnce(const std::string& key) {
    if (auto* audio = Vix::VixAudioManager::I()) audio->Sound().PlayOneShot(key, -1);
}
}  // namespace

// Enabled only while both flags are set, re-evaluated whenever either changes. (Taking the
// latest changed flag alone would let a raycast-target toggle switch a non-interactable button's
// sounds back on.) The watches are bound to the button and the image and keep running while this
// component is disabled, which is how it comes back on.
void ButtonSoundTrigger::Start() {
    // The final handler holds a Ref and tests it, so a value that arrives after the component is
    // gone changes nothing.
    Engine::Ref<ButtonSoundTrigger> self(this);
    Engine::Ref<Engine::Button> button(GetComponent<Engine::Button>());
    Engine::Ref<Engine::Image> image(GetComponent<Engine::Image>());
    std::vector<Engine::Rx::Observable<bool>> flags;
    if (Engine::Button* b = button.get())
        flags.push_back(Engine::Rx::ObserveEveryValueChanged(b, [button] { return button->interactable(); }));
    if (Engine::Image* i = image.get())
        flags.push_back(Engine::Rx::ObserveEveryValueChanged(i, [image] { return image->raycastTarget(); }));
    // With neither a button nor an image there is nothing to follow, and the enabled flag stays as
    // it was set.
    if (flags.empty()) return;
    // An interactable button (true) whose image is no raycast target (false) gives a list with a
    // false in it, so the result is off. If the button then turns non-interactable too, the result
    // is still off and DistinctUntilChanged keeps SetEnabled from being called again.
    Engine::Rx::Observable<bool>::CombineLatest(std::move(flags))
        .Select([](const std::vector<bool>& v) { return std::find(v.begin(), v.end(), false) == v.end(); })
        .DistinctUntilChanged()
        .Subscribe([self](bool on) {
            if (ButtonSoundTrigger* s = self.get()) s->SetEnabled(on);
        })
        .AddTo(this);
}

// The handlers capture a bare this, so they rely on OnDisable disposing these subscriptions before
// the component goes away.
void ButtonSoundTrigger::OnEnable() {
    m_pointDownDispose =
        OnPointerDownAsObservable().Subscribe([this](Engine::PointerEventData*) { PlayPointerDown(); });
    m_pointUpDispose =
        OnPointerUpAsObservable().Subscribe([this](Engine::PointerEventData*) { PlayPointerUp(); });
    m_pointClickDispose =
        OnPointerClickAsObservable().Subscribe([this](Engine::PointerEventData*) { PlayPointerClick(); });
}

void ButtonSoundTrigger::OnDisable() {
    m_pointDownDispose.Dispose();
    m_pointUpDispose.Dispose();
    m_pointClickDispose.Dispose();
}

void ButtonSoundTrigger::PlayPointerDown() {
    PlayOnce(m_pointDownSound);
}
void ButtonSoundTrigger::PlayPointerUp() {
    PlayOnce(m_pointUpSound);
}
void ButtonSoundTrigger::PlayPointerClick() {
    PlayOnce(m_pointClickSound);
}

// The qualified call is needed here and in the two methods below: inside the class the bare name
// finds the member itself, which takes no argument.
Engine::Rx::Observable<Engine::PointerEventData*> ButtonSoundTrigger::OnPointerDownAsObservable() const {
    return Engine::Rx::OnPointerDownAsObservable(gameObject());
}
Engine::Rx::Observable<Engine::PointerEventData*> ButtonSoundTrigger::OnPointerUpAsObservable() const {
    return Engine::Rx::OnPointerUpAsObservable(gameObject());
}
Engine::Rx::Observable<Engine::PointerEventData*> ButtonSoundTrigger::OnPointerClickAsObservable() const {
    return Engine::Rx::OnPointerClickAsObservable(gameObject());
}

// The strings are the names the registry knows these members by, so data or calls that use a name
// depend on its spelling.
void ButtonSoundTrigger::Reflect(Engine::TypeBuilder<ButtonSoundTrigger>& t) {
    t.Field("m_pointDownSound", &ButtonSoundTrigger::m_pointDownSound);
    t.Field("m_pointUpSound", &ButtonSoundTrigger::m_pointUpSound);
    t.Field("m_pointClickSound", &ButtonSoundTrigger::m_pointClickSound);
    t.Method("PlayPointerDown", &ButtonSoundTrigger::PlayPointerDown);
    t.Method("PlayPointerUp", &ButtonSoundTrigger::PlayPointerUp);
    t.Method("PlayPointerClick", &ButtonSoundTrigger::PlayPointerClick);
}

namespace {
const Engine::RegisterComponent<ButtonSoundTrigger> kButtonSoundTriggerComponent;
}  // namespace

}  // namespace Tarn::Items
