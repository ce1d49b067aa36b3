/*
 * Turns one frame of input actions into callbacks on the receivers. Tick checks the gates, then
 * walks the collector's handles together with the interfaces worked out for them, and Send
 * compares the action states and makes the calls. SendInputTo serves a single receiver, casting it
 * on the spot and passing no gate. The collector is reached through the handler at each call, so
 * the handler must hold one before the first Tick.
 */
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"

#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadReceiverCollector.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/InputAction/InputActions.h"
#include "game/Input/ViewState.h"

namespace Tarn::Inputs {

GamepadInputBroadcaster::GamepadInputBroadcaster(GamepadHandler* handler, InputActions* actions)
    : m_gamepadHandler(handler), m_inputActions(actions) {}

// BackManager is asked only while it exists; once it is destroyed, the view transition alone
// decides.
bool GamepadInputBroadcaster::NotAllowInput() const {
    if (!BackManager::IsDestroyed() && BackManager::I()->IsBacking()) return true;
    return ViewState::IsTransitionPlaying();
}

const std::vector<IGamepadInputReciever*>& GamepadInputBroadcaster::recievers() const {
    return m_gamepadHandler->recieverCollector()->recievers();
}

void GamepadInputBroadcaster::Tick() {
    if (DisableBroadcast || NotAllowInput()) return;
    // A receiver may change the list (it is replaced only by the collector, between frames, but
    // a receiver's callback could run the collector): walk by index over the live list.
    const GamepadReceiverCollector& collector = *m_gamepadHandler->recieverCollector();
    const auto& list = collector.recieverRefs();
    const auto& kinds = collector.recieverKinds();
    // The size is read again at each step, so a list that shrinks during a callback does not leave
    // the index past its end.
    for (size_t i = 0; i < list.size(); ++i)
        if (IGamepadInputReciever* r = list[i].get()) Send(r, kinds[i].additional, kinds[i].completed);
}

void GamepadInputBroadcaster::SendInputTo(IGamepadInputReciever* r) {
    const auto kinds = GamepadReceiverCollector::RecieverKinds::Of(r);
    Send(r, kinds.additional, kinds.completed);
}

void GamepadInputBroadcaster::Send(IGamepadInputReciever* r, IAdditionalButtonGamepadReciever* more,
                                   ICompletedGamepadReciever* all) {
    InputActions& a = *m_inputActions;
    // The sticks have no press test, so a receiver gets the resting value too and can stop what a
    // tilt began.
    r->OnRightStick(a.RightStick().value());
    r->OnLeftStick(a.LeftStick().value());
    if (a.DPad().wasPressedThisFrame()) r->OnDPad(a.DPad().value());
    // Press and release are tested separately: if both hold in one frame, the receiver gets the
    // press first.
    if (a.TriggerButton().wasPressedThisFrame()) r->OnTrigger();
    if (a.TriggerButton().wasReleased()) r->OnTriggerRelease();
    if (!more) return;
    if (a.NorthButton().wasPressedThisFrame()) more->OnNorthButton();
    if (a.WestButton().wasPressedThisFrame()) more->OnWestButton();
    if (a.OptionButton().wasPressedThisFrame()) more->OnOptionButton();
    if (!all) return;
    if (a.LeftButton().wasPressedThisFrame()) all->OnLeftButtonPress();
    if (a.LeftButton().wasReleased()) all->OnLeftButtonRelease();
    if (a.RightButton().wasPressedThisFrame()) all->OnRightButtonPress();
    if (a.RightButton().wasReleased()) all->OnRightButtonRelease();
    all->OnLeftTrigger(a.LeftTrigger().value());
    all->OnRightTrigger(a.RightTrigger().value());
}

}  // namespace Tarn::Inputs
