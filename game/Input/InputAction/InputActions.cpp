#include "game/Input/InputAction/InputActions.h"

namespace Tarn::Inputs {

using Engine::InputAction;
using Engine::InputActionType;

InputActions::InputActions()
    : LeftStickAction("LeftStick", InputActionType::Vector2, {"<Gamepad>/leftStick", "<Keyboard>/wasd"}),
      RightStickAction("RightStick", InputActionType::Vector2, {"<Gamepad>/rightStick", "<Keyboard>/arrows"}),
      DPadAction("DPad", InputActionType::Vector2, {"<Gamepad>/dpad"}),
      TriggerButtonAction("TriggerButton", InputActionType::Button, {"<Gamepad>/buttonSouth", "<Keyboard>/space"}),
      CancelButtonAction("CancelButton", InputActionType::Button, {"<Gamepad>/buttonEast"}),
      NorthButtonAction("NorthButton", InputActionType::Button, {"<Gamepad>/buttonNorth"}),
      WestButtonAction("WestButton", InputActionType::Button, {"<Gamepad>/buttonWest"}),
      OptionButtonAction("OptionButton", InputActionType::Button, {"<Gamepad>/start"}),
      LeftButtonAction("LeftButton", InputActionType::Button, {"<Gamepad>/leftShoulder"}),
      RightButtonAction("RightButton", InputActionType::Button, {"<Gamepad>/rightShoulder"}),
      LeftTriggerAction("LeftTrigger", InputActionType::Value, {"<Gamepad>/leftTrigger"}),
      RightTriggerAction("RightTrigger", InputActionType::Value, {"<Gamepad>/rightTrigger"}),
      MidMouseScrollAction("MidMouseScroll", InputActionType::Value, {"<Mouse>/scroll/y"}) {}

std::vector<InputAction*> InputActions::All() {
    return {&LeftStickAction,    &RightStickAction,  &DPadAction,        &TriggerButtonAction, &CancelButtonAction,
            &NorthButtonAction,  &WestButtonAction,  &OptionButtonAction, &LeftButtonAction,   &RightButtonAction,
            &LeftTriggerAction,  &RightTriggerAction, &MidMouseScrollAction};
}

}  // namespace Tarn::Inputs
