/*
 * Turns clicks into a two-state toggle with a cross-fade. A click flips isPressed at once and
 * publishes the new state, then waits for both pictures' fades before publishing again. After
 * SetFinished further clicks are ignored, but a toggle already under way is not cancelled by it.
 */
#include "game/Puzzles/Lock/DryBoxInterlayerLockButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<DryBoxInterlayerLockButton> kDryBoxInterlayerLockButtonComponent;

void SetAlpha(Engine::Image* image, float alpha) {
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}
}  // namespace

// The pressed picture starts invisible and gives up raycasts, so clicks keep reaching
// buttonDefault even after that has faded to alpha 0.
void DryBoxInterlayerLockButton::Start() {
    if (Engine::Image* pressed = buttonPressed.get()) {
        pressed->SetRaycastTarget(false);
        SetAlpha(pressed, 0);
    }
}

void DryBoxInterlayerLockButton::OnPointerClick(Engine::PointerEventData&) {
    // A finished button takes no raycasts; a click handed in anyway changes nothing.
    if (m_finished) return;
    Toggle().Forget();
}

Engine::Task<void> DryBoxInterlayerLockButton::Toggle() {
    isPressed = !isPressed;
    buttonPressingSubject.OnNext(isPressed);
    co_await CrossFade(isPressed);
    // isPressed is read again here, not remembered from before the fade: if a second click comes
    // mid-fade, the first toggle publishes false, not the true it began with.
    buttonPressedSubject.OnNext(isPressed);
}

Engine::Task<void> DryBoxInterlayerLockButton::CrossFade(bool pressed) {
    // Empty tweens let a missing picture be awaited too. Both fades start before the first await,
    // so they overlap and take about fadeTime together, not twice that.
    Engine::Tween fadeDefault = Engine::Tweens::Empty(), fadePressed = Engine::Tweens::Empty();
    if (Engine::Image* image = buttonDefault.get())
        fadeDefault = Engine::UITweens::DOFade(image, pressed ? 0.0f : 1.0f, fadeTime);
    if (Engine::Image* image = buttonPressed.get())
        fadePressed = Engine::UITweens::DOFade(image, pressed ? 1.0f : 0.0f, fadeTime);
    co_await fadeDefault.AwaitCompletion();
    co_await fadePressed.AwaitCompletion();
}

void DryBoxInterlayerLockButton::SetFinished() {
    m_finished = true;
    if (Engine::Image* image = buttonDefault.get()) image->SetRaycastTarget(false);
    if (Engine::Image* image = buttonPressed.get()) image->SetRaycastTarget(false);
}

void DryBoxInterlayerLockButton::OnDestroy() {
    for (Engine::Image* image : {buttonDefault.get(), buttonPressed.get()})
        if (image) Engine::Tweens::Kill(static_cast<Engine::Graphic*>(image));
    buttonPressingSubject.OnCompleted();
    buttonPressedSubject.OnCompleted();
}

void DryBoxInterlayerLockButton::Reflect(Engine::TypeBuilder<DryBoxInterlayerLockButton>& t) {
    t.Field("buttonDefault", &DryBoxInterlayerLockButton::buttonDefault);
    t.Field("buttonPressed", &DryBoxInterlayerLockButton::buttonPressed);
    t.Field("fadeTime", &DryBoxInterlayerLockButton::fadeTime);
}

}  // namespace Tarn::Puzzles
