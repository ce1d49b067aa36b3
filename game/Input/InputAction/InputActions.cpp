/*
 * Builds the set of input actions with their default bindings and lets a data asset override them.
 * The constructor gives every action a name, a type and its bindings; All hands them out as
 * pointers, and Apply finds the action for each asset row by name and swaps in the controls that
 * pass a check. Rows are handled one at a time, so a rejected row leaves the others unaffected.
 * The reflection functions and the registration at the end describe the asset's fields to the
 * engine.
 */
#include "game/Input/InputAction/InputActions.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Input/InputAction/InputActionAsset.h"

namespace Tarn::Inputs {

using Engine::InputAction;
using Engine::InputActionType;

// The quoted name is what Apply compares with a row's name, by exact match, so renaming one here
// orphans the asset rows that use it.
InputActions::InputActions()
    : LeftStickAction("LeftStick", InputActionType::Vector2, {"<Gamepad>/leftStick", "<Keyboard>/wasd"}),
      RightStickAction("RightStick", InputActionType::Vector2, {"<Gamepad>/rightStick", "<Keyboard>/arrows"}),
      DPadAction("DPad", InputActionType::Vector2, {"<Gamepad>/dpad"}),
      TriggerButtonAction("TriggerButton", InputActionType::Button,
                          {"<Gamepad>/buttonSouth", "<Keyboard>/space"}),
      CancelButtonAction("CancelButton", InputActionType::Button, {"<Gamepad>/buttonEast"}),
      NorthButtonAction("NorthButton", InputActionType::Button, {"<Gamepad>/buttonNorth"}),
      WestButtonAction("WestButton", InputActionType::Button, {"<Gamepad>/buttonWest"}),
      OptionButtonAction("OptionButton", InputActionType::Button, {"<Gamepad>/start"}),
      LeftButtonAction("LeftButton", InputActionType::Button, {"<Gamepad>/leftShoulder"}),
      RightButtonAction("RightButton", InputActionType::Button, {"<Gamepad>/rightShoulder"}),
      LeftTriggerAction("LeftTrigger", InputActionType::Value, {"<Gamepad>/leftTrigger"}),
      RightTriggerAction("RightTrigger", InputActionType::Value, {"<Gamepad>/rightTrigger"}),
      MidMouseScrollAction("MidMouseScroll", InputActionType::Value, {"<Mouse>/scroll/y"}) {}

// The pointers lead into this object and hold only while it lives. Apply searches just this list,
// so an action left out of it would have its rows logged as unknown.
std::vector<InputAction*> InputActions::All() {
    return {&LeftStickAction,     &RightStickAction,  &DPadAction,        &TriggerButtonAction,
            &CancelButtonAction,  &NorthButtonAction, &WestButtonAction,  &OptionButtonAction,
            &LeftButtonAction,    &RightButtonAction, &LeftTriggerAction, &RightTriggerAction,
            &MidMouseScrollAction};
}

void InputActions::Apply(const InputActionAsset& asset) {
    const std::vector<InputAction*> all = All();
    for (const InputActionBindings& row : asset.actions) {
        InputAction* action = nullptr;
        for (InputAction* a : all)
            if (a->name == row.name) action = a;
        if (!action) {
            Engine::Debug::LogWarning("[InputActions] " + asset.name() + ": no action \"" + row.name +
                                      "\"; skipped");
            continue;
        }
        // Collected apart from the action, so its current bindings stay untouched until the row
        // proves to have a usable one.
        std::vector<std::string> bindings;
        for (const std::string& path : row.bindings) {
            if (InputAction::IsKnownBinding(path))
                bindings.push_back(path);
            else
                Engine::Debug::LogWarning("[InputActions] " + asset.name() + ": " + row.name + " binds \"" +
                                          path + "\", which names no control; dropped");
        }
        // Also true for a row whose list is empty in the asset, so data cannot leave an action
        // with no binding at all.
        if (bindings.empty()) {
            Engine::Debug::LogWarning("[InputActions] " + asset.name() + ": " + row.name +
                                      " has no usable binding; it keeps its own");
            continue;
        }
        // The whole list is replaced, not merged: a TriggerButton row holding only a keyboard path
        // loses the default gamepad button. If two rows name the same action, the later usable one
        // wins.
        action->bindings = std::move(bindings);
    }
}

void InputActionBindings::Reflect(Engine::TypeBuilder<InputActionBindings>& t) {
    t.Field("name", &InputActionBindings::name);
    t.Field("bindings", &InputActionBindings::bindings);
}

void InputActionAsset::Reflect(Engine::TypeBuilder<InputActionAsset>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("actions", &InputActionAsset::actions);
}

namespace {
const Engine::AutoRegister<InputActionAsset> kInputActionAssetType;
}

}  // namespace Tarn::Inputs
