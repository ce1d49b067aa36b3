/*
 * Translates gamepad input into domain events and shutter signals, each gated by what the rest of
 * the UI is doing. Enabling pushes the view on the back stack and disabling pops it; OnEnter and
 * OnLeave then decide whether the right stick may turn the camera. Back requests and the west
 * button meet in RequestLeave, which raises a switch event instead of closing anything itself.
 * Apart from input, Start puts the UI camera into the base camera's stack and repeats that after
 * every stack update.
 */
#include "game/UI/Photography/PhotographyCamera.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/render/AdditionalCameraData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Input/DomainEvents/ZoomEvent.h"
#include "game/Input/InputManager.h"
#include "game/Input/TARNInputSettings.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Photography/PhotographySnapButton.h"
#include "game/UI/SwitchCameraUIEvent.h"
#include "game/UI/SwitchPhotoCollectionUIEvent.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/ViewManager.h"

namespace Tarn::UI::Photography {

using PhotographySystem::PhotographySnapController;
using Utilities::DomainEvents;

namespace {
// Any link of this chain can be missing, so callers must expect null.
IconController* Icons() {
    UIManager* ui = UIManager::I();
    IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr;
    return lower ? lower->IconController() : nullptr;
}

CameraIcon* CameraIconView() {
    IconController* icons = Icons();
    return icons ? icons->m_cameraIcon.iconView() : nullptr;
}

// A collection that exists but is inactive or disabled counts as closed, and so does a missing
// one.
bool IsCollectionOpen() {
    UIManager* ui = UIManager::I();
    UI::CommonUI* common = ui ? ui->CommonUI() : nullptr;
    PhotoCollectionUI* book = common ? common->PhotoCollection() : nullptr;
    return book && book->isActiveAndEnabled();
}
}  // namespace

PhotographySnapButton* PhotographyCamera::ShutterButton() const {
    PhotographySnapController* snap = photographySnap.get();
    return snap ? snap->snapButton() : nullptr;
}

const Inputs::TARNInputSettings& PhotographyCamera::_inputSetting() {
    return Inputs::InputManager::setting();
}

float PhotographyCamera::zoomMultipier() const {
    // Scaling by frame time makes gamepadZoomSpeed a rate per second for a trigger reported every
    // frame: speed 2 at 0.02 s gives 0.04.
    return _inputSetting().gamepadZoomSpeed * Engine::Time::deltaTime();
}

bool PhotographyCamera::CanBack() const {
    CameraIcon* icon = CameraIconView();
    // A missing icon refuses the leave, unlike in the shutter handlers, where a missing icon does
    // not block.
    return icon && icon->isAllowToClick() && !PhotographySnapController::IsSnapping();
}

Engine::Task<void> PhotographyCamera::OnEnter() {
    m_isFocusing = true;
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> PhotographyCamera::OnLeave() {
    m_isFocusing = false;
    // Sends an event whose RotationDelta is not filled from the stick, the same kind OnRightStick
    // sends while unfocused, so the last turn is not the final word to listeners.
    DomainEvents::Raise(Inputs::RightStickEvent{});
    return Engine::Task<void>::CompletedTask();
}

void PhotographyCamera::RequestLeave() {
    if (!CanBack()) return;
    // Set before the event goes out, so its handlers already see startLeavecamera() as true. It
    // also keeps OnNorthButton from opening the collection until the next OnEnable.
    m_startLeavecamera = true;
    DomainEvents::Raise(SwitchCameraUIEvent{});
}

Engine::Task<bool> PhotographyCamera::ReqeustToBack() {
    // The camera icon leaves camera mode; the back stack never pops the view itself.
    RequestLeave();
    return Engine::Task<bool>::FromResult(false);
}

void PhotographyCamera::SetIconButtonsInteractable(bool interactable) {
    IconController* icons = Icons();
    if (!icons) return;
    // The two buttons are handled independently; a missing camera icon does not stop the
    // collection button from being switched.
    if (CameraIcon* icon = icons->m_cameraIcon.iconView())
        if (Engine::Button* button = icon->button.get()) button->SetInteractable(interactable);
    if (Engine::Button* button = icons->m_photoCollectionIcon.button.get())
        button->SetInteractable(interactable);
}

void PhotographyCamera::OnRightButtonPress() {
    // A press is dropped while a snap runs, the collection is open, a back step is in progress or
    // the camera icon is locked. A missing manager or icon does not block it.
    if (PhotographySnapController::IsSnapping() || IsCollectionOpen()) return;
    Inputs::BackManager* back = Inputs::BackManager::I();
    if (back && back->IsBacking()) return;
    CameraIcon* icon = CameraIconView();
    if (icon && icon->isLock()) return;
    // Keeps the icons from being used while the shutter is held; OnRightButtonRelease enables them
    // again once past its own checks.
    SetIconButtonsInteractable(false);
    if (PhotographySnapButton* shutter = ShutterButton()) shutter->rightButtonPressed.OnNext({});
}

void PhotographyCamera::OnRightButtonRelease() {
    if (PhotographySnapController::IsSnapping()) return;
    CameraIcon* icon = CameraIconView();
    if (icon && icon->isLock()) return;
    // The shutter handles its release first, and the icons come back after it.
    if (PhotographySnapButton* shutter = ShutterButton()) shutter->rightButtonReleased.OnNext({});
    SetIconButtonsInteractable(true);
}

void PhotographyCamera::OnLeftTrigger(float value) {
    // Dead zone: values up to 0.1 do nothing. The rest is not rescaled, so 0.5 zooms at half
    // speed.
    if (value <= k_Eplision) return;
    Engine::Debug::Log(Engine::Format("Left Trigger {0}", value));
    // The left trigger sends a negative delta and the right one a positive: a multiplier of 0.04
    // and a value of 0.5 give -0.02 here.
    DomainEvents::Raise(Inputs::ZoomEvent{{}, -zoomMultipier() * value});
}

void PhotographyCamera::OnRightTrigger(float value) {
    if (value <= k_Eplision) return;
    DomainEvents::Raise(Inputs::ZoomEvent{{}, zoomMultipier() * value});
}

void PhotographyCamera::OnNorthButton() {
    if (PhotographySnapController::IsSnapping() || m_startLeavecamera) return;
    DomainEvents::Raise(SwitchPhotoCollectionUIEvent{});
}

void PhotographyCamera::OnWestButton() {
    RequestLeave();
}

void PhotographyCamera::OnRightStick(Engine::Vector2 vec) {
    Inputs::RightStickEvent e;
    // Without focus the event still goes out, only without a turn. With focus, a full push to the
    // right at sensitivity 90 and 0.02 s gives an x of 1.8.
    if (m_isFocusing)
        e.RotationDelta = vec * (_inputSetting().rightStickSensitivity * Engine::Time::deltaTime());
    DomainEvents::Raise(e);
}

void PhotographyCamera::OnEnable() {
    // Entering camera mode: a leave asked for on an earlier visit no longer holds.
    m_startLeavecamera = false;
    if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Push(this);
}

void PhotographyCamera::OnDisable() {
    // Pairs with the Push in OnEnable, so a disabled view does not stay on the stack as a back
    // target.
    if (Inputs::BackManager* back = Inputs::BackManager::I()) back->Pop(this);
}

void PhotographyCamera::Start() {
    // Called at once for the stack as it stands, then after each update, since a rebuilt stack may
    // no longer hold the UI camera.
    InsertUICamera();
    if (ViewManager* views = ViewManager::I())
        views->afterCameraStackUpdated()
            .Subscribe([this](Engine::Rx::Unit) { InsertUICamera(); })
            .AddTo(this);
}

void PhotographyCamera::InsertUICamera() {
    Engine::AdditionalCameraData* data = additionalData.get();
    // The base camera is looked up on the object that carries additionalData.
    Engine::Camera* base = data ? data->GetComponent<Engine::Camera>() : nullptr;
    Engine::Camera* ui = uiCamera.get();
    if (!base || !ui) return;
    auto& stack = base->cameraStack();
    // This method runs repeatedly, so the camera may already be in the stack; without the check
    // each run would add another entry.
    bool held = std::any_of(stack.begin(), stack.end(),
                            [ui](const Engine::Ref<Engine::Camera>& c) { return c.get() == ui; });
    if (held) return;
    // A stacked camera draws into the base camera's picture, never on its own.
    ui->SetRenderType(Engine::CameraRenderType::Overlay);
    stack.insert(stack.begin(), Engine::Ref<Engine::Camera>(ui));
}

void PhotographyCamera::Reflect(Engine::TypeBuilder<PhotographyCamera>& t) {
    t.Field("photographySnap", &PhotographyCamera::photographySnap);
    t.Field("additionalData", &PhotographyCamera::additionalData);
    t.Field("uiCamera", &PhotographyCamera::uiCamera);
}

namespace {
const Engine::RegisterComponent<PhotographyCamera> kPhotographyCameraComponent;
}  // namespace

}  // namespace Tarn::UI::Photography
