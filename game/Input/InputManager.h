#pragma once
// The one gate of pointer, touch and motion input: the gesture recognisers and the gyroscope
// raise raw gesture events, and the manager drops them by the effective input lock (the OR of
// every applied InputLock token) or passes them on as input events. A tap is not passed on:
// the manager raycasts at it and calls OnClick of the first IClickable up the hit object's
// active parent chain, then plays the click effect. It also owns the motion switch and the
// click effects of the input rig.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Input/DomainEvents/ClickEvent.h"
#include "game/Input/DomainEvents/DragEndEvent.h"
#include "game/Input/DomainEvents/DragEvent.h"
#include "game/Input/DomainEvents/MotionEvent.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Input/DomainEvents/ZoomEndEvent.h"
#include "game/Input/DomainEvents/ZoomEvent.h"
#include "game/Input/InputDevice.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Input/Raycasting/TarnRaycastHandler.h"
#include "game/Input/TARNInputSettings.h"

namespace Engine {
class Mouse;
}

namespace Tarn::Inputs {

namespace Motion {
class MotionHandler;
}
namespace FX {
class InputFXManager;
}
class GamepadHandler;
class IClickable;
class InputActionAsset;
class InputActions;
class InputMouseSwitcher;

class InputManager : public Basalt::ManagerBase<InputManager> {
public:
    InputManager();
    ~InputManager() override;

    // Registers the gesture handlers, sets the motion behaviours by the stored switch (without
    // storing it), clears the locks, makes the gamepad root ready with the action set, sets up
    // the click effects and starts the mouse switcher on the gamepad's virtual mouse.
    void Init(bool motionEnabled);

    void AddLock(const InputLock& lock);
    void RemoveLock(const InputLock& lock);
    void ResetLocks();
    bool ContainsLock(uint32_t uid) const { return m_lockMaps.count(uid) > 0; }
    // Every bit of target is set in the effective lock (so IsLock(None) is always true).
    bool IsLock(Tarn::Inputs::LockType target) const;
    Tarn::Inputs::LockType LockType() const { return m_lockType; }
    // What a tap on `hit` clicks: the hit object's own clickable first, then upward over active
    // objects; none when an object below them takes the pointer's click itself (a choice's
    // answer on its point: the event system gives it the click).
    static IClickable* FindClickable(Engine::GameObject* hit);

    // Stores the switch, then switches the motion behaviours. Without a motion handler only
    // the switch is stored.
    void SetMotionControl(bool enabled);
    // The motion handler's switch; false without a motion handler.
    bool IsMotionEnabled() const;

    TarnRaycastHandler& raycastHandler() { return *m_raycastHandler; }
    Motion::MotionHandler* motionHandler() const { return m_motionHandler.get(); }
    FX::InputFXManager* inputFXManager() const { return m_inputFXManager.get(); }
    // The game settings' input tuning, looked up on every call; a default tuning when the game
    // settings cannot be read.
    static const TARNInputSettings& setting();
    InputDevice inputDevice() const { return m_inputDevice; }
    void SetInputDevice(InputDevice device) { m_inputDevice = device; }
    bool IsGamepad() const { return m_inputDevice == InputDevice::Gamepad; }
    // The mouse that drives the pointer; none until the mouse switcher decides (so until then
    // only touches drive the gestures).
    Engine::Mouse* ActiveMouse() const;
    InputActions& inputActions() { return *m_inputActions; }
    GamepadHandler* gamepadHandler() const { return m_gamepadHandler.get(); }
    InputMouseSwitcher* mouseSwitcher() const { return m_mouseSwitcher.get(); }

    // Wired by the rig (content) or by code that builds one.
    Engine::Ref<Motion::MotionHandler> m_motionHandler;
    Engine::Ref<FX::InputFXManager> m_inputFXManager;
    Engine::Ref<GamepadHandler> m_gamepadHandler;
    // The bindings of the action set, applied at Init before the gamepad handler reads it; the
    // actions keep the bindings they were made with when it is unset.
    std::shared_ptr<InputActionAsset> m_inputActionAsset;
    // Shows the lock overlay in the debug GUI.
    bool IsDebug = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<InputManager>& t);

private:
    void UpdateLock();
    void RegisterHandlers();
    void UnregisterHandlers();
    void OnGUI();

    void OnClick(const ClickEvent& e);
    void OnDrag(const DragEvent& e);
    void OnDragEnd(const std::shared_ptr<DragEndEvent>& e);
    void OnZoom(const ZoomEvent& e);
    void OnZoomEnd(const std::shared_ptr<ZoomEndEvent>& e);
    void OnMotion(const MotionEvent& e);
    void OnRightStick(const RightStickEvent& e);

    std::unique_ptr<TarnRaycastHandler> m_raycastHandler;
    InputDevice m_inputDevice = InputDevice::Mouse;
    Tarn::Inputs::LockType m_lockType = Tarn::Inputs::LockType::None;
    std::map<uint32_t, InputLock> m_lockMaps;
    std::unique_ptr<InputActions> m_inputActions;
    std::unique_ptr<InputMouseSwitcher> m_mouseSwitcher;
    bool m_registered = false;
};

}  // namespace Tarn::Inputs
