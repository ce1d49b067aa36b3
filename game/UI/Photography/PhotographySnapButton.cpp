/*
 * Joins pointer and gamepad input into one press and release sequence and raises the snap event on
 * an accepted release. m_isPressing carries the press over to its release, whichever device sends
 * them. Two game events show and hide the button by switching its images, and the state of those
 * images also decides whether input is accepted. Awake wires all of this and mirrors the state
 * into the data table; OnDestroy takes the listeners off the game events.
 */
#include "game/UI/Photography/PhotographySnapButton.h"

#include "audio/VixAudioManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/events/GameEvent.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Sprite.h"
#include "engine/rx/ObservableTriggers.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/ui/Image.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"
#include "game/UI/Ingame/CameraIcon.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/RxGameEventListener.h"

namespace Tarn::UI::Photography {

using PhotographySystem::PhotographySnapController;

namespace {
// Any missing link reads as unlocked, so a release is not held back for lack of an icon.
bool IsCameraIconLocked() {
    UIManager* ui = UIManager::I();
    IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr;
    IconController* icons = lower ? lower->IconController() : nullptr;
    CameraIcon* icon = icons ? icons->m_cameraIcon.iconView() : nullptr;
    return icon && icon->isLock();
}

void PlaySound(const std::string& key) {
    // An empty key means no sound.
    if (key.empty()) return;
    if (Vix::VixAudioManager* audio = Vix::VixAudioManager::I()) audio->Sound().PlayOneShot(key);
}
}  // namespace

PhotographySnapButton::PhotographySnapButton() = default;

PhotographySnapButton::~PhotographySnapButton() = default;

// Both images must exist and be enabled; a button without one of them accepts no input.
bool PhotographySnapButton::isShutterEnabled() const {
    Engine::Image* background = m_backgroundImage.get();
    Engine::Image* button = m_buttonImage.get();
    return background && button && background->enabled() && button->enabled();
}

void PhotographySnapButton::SetImagesEnabled(bool enabled) {
    if (Engine::Image* background = m_backgroundImage.get()) background->SetEnabled(enabled);
    if (Engine::Image* button = m_buttonImage.get()) button->SetEnabled(enabled);
}

void PhotographySnapButton::Awake() {
    // The handles are created and subscribed before they are registered, so an event raised right
    // after registration already finds its handler.
    _shutterHideHandle = std::make_shared<RxGameEventListener>();
    _shutterShowHandle = std::make_shared<RxGameEventListener>();
    _shutterHideHandle->rxSubject.Subscribe([this](Engine::Rx::Unit) { SetImagesEnabled(false); })
        .AddTo(this);
    _shutterShowHandle->rxSubject.Subscribe([this](Engine::Rx::Unit) { SetImagesEnabled(true); }).AddTo(this);
    // The events are given raw pointers while this component holds the handles, which therefore
    // have to stay alive until OnDestroy unregisters them.
    if (m_shutterHideEvent) m_shutterHideEvent->RegisterListener(_shutterHideHandle.get());
    if (m_shutterShowEvent) m_shutterShowEvent->RegisterListener(_shutterShowHandle.get());

    // Only the button image's object is watched for the pointer, not the background's.
    Engine::GameObject* buttonObject = m_buttonImage ? m_buttonImage->gameObject() : nullptr;
    Engine::Rx::OnPointerDownAsObservable(buttonObject)
        .Subscribe([this](Engine::PointerEventData*) { OnPress(); })
        .AddTo(this);
    Engine::Rx::OnPointerUpAsObservable(buttonObject)
        .Subscribe([this](Engine::PointerEventData*) { OnRelease(); })
        .AddTo(this);
    // PhotographyCamera feeds these two subjects from the right shoulder button; they end in the
    // same handlers as the pointer, so both inputs obey the same checks.
    rightButtonPressed.AsObservable().Subscribe([this](Engine::Rx::Unit) { OnPress(); }).AddTo(this);
    rightButtonReleased.AsObservable().Subscribe([this](Engine::Rx::Unit) { OnRelease(); }).AddTo(this);

    // Watches the resulting state rather than the show and hide events, so the flag also follows
    // images that are switched by other means.
    Engine::Rx::ObserveEveryValueChanged(this, [this] { return isShutterEnabled(); })
        .Subscribe([](bool enabled) {
            if (Datatable::DatatableManager* table = Datatable::DatatableManager::I())
                table->SetValue(GamepadFlagNames::Gamepad_PhotoShutterEnabled, enabled);
        })
        .AddTo(this);
}

void PhotographySnapButton::OnDestroy() {
    // The handle is checked as well as the event, because it exists only once Awake has run.
    if (m_shutterHideEvent && _shutterHideHandle)
        m_shutterHideEvent->UnregisterListener(_shutterHideHandle.get());
    if (m_shutterShowEvent && _shutterShowHandle)
        m_shutterShowEvent->UnregisterListener(_shutterShowHandle.get());
}

void PhotographySnapButton::OnPress() {
    if (!isShutterEnabled()) return;
    // A second press while one is held, say pointer after gamepad, is ignored, so the sound plays
    // once.
    if (PhotographySnapController::IsSnapping() || m_isPressing) return;
    PlaySound(m_shutterBtnDownSound);
    if (Engine::Image* button = m_buttonImage.get()) button->SetSprite(m_buttonPressedSprite);
    m_isPressing = true;
}

void PhotographySnapButton::OnRelease() {
    if (!isShutterEnabled()) return;
    // Without an accepted press there is no photo. If both devices were held, the first accepted
    // release takes the photo and clears m_isPressing, and the second stops here.
    if (PhotographySnapController::IsSnapping() || IsCameraIconLocked() || !m_isPressing) return;
    PlaySound(m_shutterBtnUpSound);
    // Raised while m_isPressing is still true, so a press arriving from inside a listener is
    // ignored.
    if (m_snapPhotoEvent) m_snapPhotoEvent->Raise();
    if (Engine::Image* button = m_buttonImage.get()) button->SetSprite(m_buttonDefaultSprite);
    m_isPressing = false;
}

void PhotographySnapButton::Reflect(Engine::TypeBuilder<PhotographySnapButton>& t) {
    t.Field("m_shutterHideEvent", &PhotographySnapButton::m_shutterHideEvent);
    t.Field("m_shutterShowEvent", &PhotographySnapButton::m_shutterShowEvent);
    t.Field("m_snapPhotoEvent", &PhotographySnapButton::m_snapPhotoEvent);
    t.Field("m_backgroundImage", &PhotographySnapButton::m_backgroundImage);
    t.Field("m_buttonImage", &PhotographySnapButton::m_buttonImage);
    t.Field("m_buttonDefaultSprite", &PhotographySnapButton::m_buttonDefaultSprite);
    t.Field("m_buttonPressedSprite", &PhotographySnapButton::m_buttonPressedSprite);
    t.Field("m_shutterBtnDownSound", &PhotographySnapButton::m_shutterBtnDownSound);
    t.Field("m_shutterBtnUpSound", &PhotographySnapButton::m_shutterBtnUpSound);
}

namespace {
const Engine::RegisterComponent<PhotographySnapButton> kPhotographySnapButtonComponent;
}  // namespace

}  // namespace Tarn::UI::Photography
