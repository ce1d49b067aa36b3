/*
 * Filters raw gesture events through the combined lock bits and turns those that pass into input
 * events, object clicks or touch effects. Init connects the gesture handlers to the domain events;
 * the click, drag, zoom, motion and right-stick handlers then read m_lockType, which UpdateLock
 * recomputes when the token map changes. The drag-end and zoom-end handlers only play effects and
 * do not look at the locks. The rig's parts are optional, and a step that needs one is skipped
 * when its reference is null. OnDestroy undoes the registration and stops the mouse switcher.
 */
#include "game/Input/InputManager.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/gui/GUI.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Input/DomainEvents/InputMotionEvent.h"
#include "game/Input/DomainEvents/InputRightStickEvent.h"
#include "game/Input/DomainEvents/InputZoomEvent.h"
#include "game/Input/FX/InputFX.h"
#include "game/Input/FX/InputFXManager.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Highlight/SelfActivationHighlight.h"
#include "game/Input/IClickable.h"
#include "game/Input/InputAction/InputActionAsset.h"
#include "game/Input/InputAction/InputActions.h"
#include "game/Input/InputMouseSwitcher.h"
#include "game/Input/Motion/MotionHandler.h"
#include "game/Input/Motion/RotateBehaviour.h"
#include "game/Input/Touch/DragBehaviour.h"
#include "game/Input/Touch/SlideBehaviour.h"
#include "game/Input/Touch/TapBehaviour.h"
#include "game/Input/Touch/TouchHandler.h"
#include "game/Input/Touch/ZoomBehaviour.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Inputs {

using Tarn::Utilities::DomainEvents;
using LT = Tarn::Inputs::LockType;

namespace {
// True only when every asked bit is set, not just one of them. With only Drag (2) locked, asking
// for Drag | Motion (10) gives 2 & 10 = 2, which is not 10, so the answer is false.
bool Has(LT effective, LT bits) {
    return (effective & bits) == bits;
}
}  // namespace

InputManager::InputManager()
    : m_raycastHandler(std::make_unique<TarnRaycastHandler>()),
      m_inputActions(std::make_unique<InputActions>()) {}

InputManager::~InputManager() = default;

const TARNInputSettings& InputManager::setting() {
    // Static because a reference is returned: the defaults must outlive the call.
    static const TARNInputSettings kDefaults;
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    if (game && game->Input) return *game->Input;
    return kDefaults;
}

void InputManager::Init(bool motionEnabled) {
    RegisterHandlers();
    if (auto* motion = m_motionHandler.get()) motion->SetEnabled(motionEnabled);
    // Tokens applied before Init are dropped here, so an owner that still wants its lock must add
    // it again afterwards.
    ResetLocks();
    if (m_inputActionAsset) m_inputActions->Apply(*m_inputActionAsset);
    auto* pad = m_gamepadHandler.get();
    if (pad) pad->Init(m_inputActions.get());
    if (auto* fx = m_inputFXManager.get()) fx->Init();
    // A second Init keeps the existing switcher and its subscription. Without a gamepad handler
    // none is made, and ActiveMouse stays null.
    if (!m_mouseSwitcher && pad)
        m_mouseSwitcher = std::make_unique<InputMouseSwitcher>(pad->virtualMouseHandler());
}

Engine::Mouse* InputManager::ActiveMouse() const {
    return m_mouseSwitcher ? m_mouseSwitcher->ActiveMouse() : nullptr;
}

void InputManager::RegisterHandlers() {
    if (m_registered) return;  // a second Init keeps one registration of each
    m_registered = true;
    DomainEvents::Register<&InputManager::OnClick>(this);
    DomainEvents::Register<&InputManager::OnDrag>(this);
    DomainEvents::Register<&InputManager::OnDragEnd>(this);
    DomainEvents::Register<&InputManager::OnZoom>(this);
    DomainEvents::Register<&InputManager::OnZoomEnd>(this);
    DomainEvents::Register<&InputManager::OnMotion>(this);
    DomainEvents::Register<&InputManager::OnRightStick>(this);
}

// Mirrors RegisterHandlers line by line; a handler added there needs its line here too, or the
// event system keeps a registration for a destroyed manager. The flag makes a repeated call do
// nothing.
void InputManager::UnregisterHandlers() {
    if (!m_registered) return;
    m_registered = false;
    DomainEvents::Unregister<&InputManager::OnClick>(this);
    DomainEvents::Unregister<&InputManager::OnDrag>(this);
    DomainEvents::Unregister<&InputManager::OnDragEnd>(this);
    DomainEvents::Unregister<&InputManager::OnZoom>(this);
    DomainEvents::Unregister<&InputManager::OnZoomEnd>(this);
    DomainEvents::Unregister<&InputManager::OnMotion>(this);
    DomainEvents::Unregister<&InputManager::OnRightStick>(this);
}

void InputManager::OnEnable() {
    Engine::GUI::AddDrawer(Engine::Action::Bind<&InputManager::OnGUI>(this));
}

void InputManager::OnDisable() {
    // Binds the same method and object as OnEnable did, which is how the drawer to remove is
    // identified.
    Engine::GUI::RemoveDrawer(Engine::Action::Bind<&InputManager::OnGUI>(this));
}

void InputManager::OnDestroy() {
    ManagerBase::OnDestroy();
    UnregisterHandlers();
    // Stops the per-frame tick only. The switcher object itself lives until the manager's
    // destructor, so ActiveMouse still returns its last choice.
    if (m_mouseSwitcher) m_mouseSwitcher->Dispose();
}

// ---- locks

void InputManager::AddLock(const InputLock& lock) {
    // The map holds a copy of the token, keyed by uid. Changing lockType on a token already
    // applied therefore has no effect, and adding it again is refused; remove it first, then add
    // it.
    if (m_lockMaps.count(lock.uid)) {
        Engine::Debug::LogWarning("Lock map already contains uid:" + std::to_string(lock.uid), this);
        return;
    }
    m_lockMaps.emplace(lock.uid, lock);
    UpdateLock();
}

void InputManager::RemoveLock(const InputLock& lock) {
    m_lockMaps.erase(lock.uid);
    UpdateLock();
}

void InputManager::ResetLocks() {
    m_lockMaps.clear();
    UpdateLock();
}

bool InputManager::IsLock(LT target) const {
    // Keeps the target bits that are not locked and expects none to remain. For CameraRotate (10)
    // with only Drag (2) locked, 10 & ~2 leaves 8, so the result is false.
    return (target & ~m_lockType) == LT::None;
}

void InputManager::UpdateLock() {
    // Rebuilt from nothing because tokens may share bits. With a Drag (2) and a CameraRotate (10)
    // token applied, removing the first must leave 10; clearing its bit from the old value would
    // give 8 and unlock dragging too early.
    LT effective = LT::None;
    for (const auto& [uid, lock] : m_lockMaps) effective |= lock.lockType;
    m_lockType = effective;
}

// ---- motion switch

void InputManager::SetMotionControl(bool enabled) {
    Common::DeviceCacher::SaveMotion(enabled);
    if (auto* motion = m_motionHandler.get()) motion->SetEnabled(enabled);
}

bool InputManager::IsMotionEnabled() const {
    auto* motion = m_motionHandler.get();
    return motion && motion->IsEnabled();
}

// ---- gesture filter

namespace {
// Disabled components do not count, so a switched-off pointer handler does not stop the upward
// search.
bool TakesPointerClick(Engine::GameObject* o) {
    for (Engine::MonoBehaviour* c : o->GetComponents<Engine::MonoBehaviour>())
        if (c->isActiveAndEnabled() && dynamic_cast<Engine::IPointerClickHandler*>(c)) return true;
    return false;
}
}  // namespace

IClickable* InputManager::FindClickable(Engine::GameObject* hit) {
    for (Engine::GameObject* o = hit; o;
         o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr) {
        // The loop step still runs on continue, so an inactive object is passed over and its
        // parent is tried next.
        if (!o->activeInHierarchy()) continue;
        // Looked up before the pointer-click test, so an object that has both kinds of component
        // is clicked through IClickable.
        if (IClickable* c = o->GetComponent<IClickable>()) return c;
        if (TakesPointerClick(o)) return nullptr;
    }
    return nullptr;
}

void InputManager::OnClick(const ClickEvent& e) {
    // The touch is dereferenced for the raycast below, so an event without one is dropped here. A
    // Click lock suppresses the effect as well as the click.
    if (Has(m_lockType, LT::Click) || !e.Touch) return;
    Engine::RaycastResult hit = m_raycastHandler->GetCastResult(*e.Touch, TarnRaycastHandler::kAllLayer);
    if (Engine::GameObject* go = hit.gameObject.get()) {
        if (IClickable* clickable = FindClickable(go)) clickable->OnClick();
    }
    // Played whether or not the tap hit something clickable.
    if (auto* fx = m_inputFXManager.get()) fx->PlayClickFX(FX::InputFXEvent::Click, e.Touch->position);
}

void InputManager::OnDrag(const DragEvent& e) {
    if (Has(m_lockType, LT::Drag)) return;
    DomainEvents::Raise(InputDragEvent{e.RotationDelta});
}

void InputManager::OnDragEnd(const std::shared_ptr<DragEndEvent>& e) {
    // A drag no longer than the tap distance, the limit included, shows no end effect.
    if (!e || e->dragDelta <= setting().MaximumTapDistance) return;
    if (auto* fx = m_inputFXManager.get(); fx && e->Touch)
        fx->PlayClickFX(FX::InputFXEvent::DragEnd, e->Touch->position);
}

void InputManager::OnZoom(const ZoomEvent& e) {
    if (Has(m_lockType, LT::Zoom)) return;
    DomainEvents::Raise(InputZoomEvent{e.ZoomDelta});
}

// No lock is tested, so the end effect can play even while OnZoom is dropping the zoom itself.
void InputManager::OnZoomEnd(const std::shared_ptr<ZoomEndEvent>& e) {
    if (auto* fx = m_inputFXManager.get(); fx && e && e->Touch)
        fx->PlayClickFX(FX::InputFXEvent::ZoomEnd, e->Touch->position);
}

void InputManager::OnMotion(const MotionEvent& e) {
    if (Has(m_lockType, LT::Motion)) return;
    DomainEvents::Raise(InputMotionEvent{e.RotationDelta});
}

void InputManager::OnRightStick(const RightStickEvent& e) {
    // Both bits are needed to stop the stick: with Drag alone locked the full delta still goes
    // out. A stopped stick raises a zero delta instead of nothing, so listeners keep receiving an
    // event.
    const bool stopped = Has(m_lockType, LT::Drag | LT::Motion);
    DomainEvents::Raise(InputRightStickEvent{stopped ? Engine::Vector2::zero() : e.RotationDelta});
}

// ---- lock overlay

void InputManager::OnGUI() {
    if (!IsDebug) return;
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    int n = 0;
    // Each call moves down one row of 45 units, so Motion, the fourth, is drawn at y = 180. Red
    // marks a locked input, green a free one.
    auto line = [&](const std::string& label, bool value) {
        ++n;
        std::string text = Engine::Format("{0}: {1}", label, value ? "True" : "False");
        Engine::GUI::Label(Engine::Rect(40, 45.0f * n, 500, 50.0f * static_cast<float>(label.size())), text,
                           40, value ? red : green);
    };
    const auto lock = m_lockType;
    line("Click", Has(lock, LT::Click));
    line("Drag", Has(lock, LT::Drag));
    line("Zoom", Has(lock, LT::Zoom));
    line("Motion", Has(lock, LT::Motion));
    line("Photography", Has(lock, LT::Photography));
    ++n;
    Engine::GUI::Label(Engine::Rect(40, 45.0f * n, 500, 500), "------------", 40, Engine::Color{1, 1, 1, 1});
    // All is -1, every bit of the integer. The five single locks together make 31, which still
    // shows False here.
    line("All", lock == LT::All);
    line("CameraRotate(Drag | Motion)", Has(lock, LT::CameraRotate));
    line("OnlyPhoto(Click | Drag | Zoom | Motion)", Has(lock, LT::OnlyPhoto));
}

void InputManager::Reflect(Engine::TypeBuilder<InputManager>& t) {
    t.Field("m_motionHandler", &InputManager::m_motionHandler);
    t.Field("m_inputFXManager", &InputManager::m_inputFXManager);
    t.Field("m_gamepadHandler", &InputManager::m_gamepadHandler);
    t.Field("m_inputActionAsset", &InputManager::m_inputActionAsset);
    t.Field("IsDebug", &InputManager::IsDebug);
}

// The input layer's components, registered here with the manager: a scene that has the manager
// can name every part of the rig (and linking the manager links them all).
namespace {
// These constants are never read; constructing them at static initialization does the registering.
const Engine::RegisterComponent<InputManager> kInputManagerComponent;
const Engine::RegisterComponent<Touch::TouchHandler> kTouchHandlerComponent;
const Engine::RegisterComponent<Touch::TapBehaviour> kTapBehaviourComponent;
const Engine::RegisterComponent<Touch::DragBehaviour> kDragBehaviourComponent;
const Engine::RegisterComponent<Touch::ZoomBehaviour> kZoomBehaviourComponent;
const Engine::RegisterComponent<Touch::SlideBehaviour> kSlideBehaviourComponent;
const Engine::RegisterComponent<Motion::MotionHandler> kMotionHandlerComponent;
const Engine::RegisterComponent<Motion::RotateBehaviour> kRotateBehaviourComponent;
const Engine::RegisterComponent<FX::InputFXManager> kInputFXManagerComponent;
const Engine::RegisterComponent<GamepadHandler> kGamepadHandlerComponent;
const Engine::RegisterComponent<FX::InputFX> kInputFXComponent;
const Engine::RegisterComponent<Highlight::TargetObjectActivationHighlight>
    kTargetObjectActivationHighlightComponent;
const Engine::RegisterComponent<Highlight::SelfActivationHighlight> kSelfActivationHighlightComponent;
}  // namespace

}  // namespace Tarn::Inputs
