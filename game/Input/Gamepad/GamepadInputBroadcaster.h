#pragma once
// Hands the gamepad to the collector's receivers once per frame: both sticks every frame, the
// d-pad, trigger and buttons in the frames of their presses (and releases), the analogue
// triggers every frame to complete receivers. Nothing while broadcasting is off, a back runs or
// a view transition plays.
#include <vector>

namespace Tarn::Inputs {

class GamepadHandler;
class InputActions;
class IGamepadInputReciever;
class IAdditionalButtonGamepadReciever;
class ICompletedGamepadReciever;

class GamepadInputBroadcaster {
public:
    GamepadInputBroadcaster(GamepadHandler* handler, InputActions* actions);

    bool DisableBroadcast = false;
    bool NotAllowInput() const;
    const std::vector<IGamepadInputReciever*>& recievers() const;

    void Tick();
    // Sends this frame's input to one receiver.
    void SendInputTo(IGamepadInputReciever* reciever);

private:
    void Send(IGamepadInputReciever* reciever, IAdditionalButtonGamepadReciever* additional,
              ICompletedGamepadReciever* completed);

    GamepadHandler* m_gamepadHandler;
    InputActions* m_inputActions;
};

}  // namespace Tarn::Inputs
