#pragma once
// The game's thirteen input actions. The actions (their bindings) are data; each is reached
// through a typed handler made on the first read, which enables the action.
#include <memory>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/InputAction/InputActionHandler.h"

namespace Tarn::Inputs {

class InputActionAsset;

class InputActions {
public:
    using Vec = InputActionHandler<Engine::Vector2>;
    using Flt = InputActionHandler<float>;

    // Every action with the bindings the game ships with (the input-action asset may replace
    // them).
    InputActions();
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    Engine::InputAction LeftStickAction, RightStickAction, DPadAction, TriggerButtonAction,
        CancelButtonAction, NorthButtonAction, WestButtonAction, OptionButtonAction, LeftButtonAction,
        RightButtonAction, LeftTriggerAction, RightTriggerAction, MidMouseScrollAction;

    Vec& LeftStick() { return Get(_leftStick, LeftStickAction); }
    Vec& RightStick() { return Get(_rightStick, RightStickAction); }
    Vec& DPad() { return Get(_dPad, DPadAction); }
    Flt& TriggerButton() { return Get(_triggerButton, TriggerButtonAction); }
    Flt& CancelButton() { return Get(_cancelButton, CancelButtonAction); }
    Flt& NorthButton() { return Get(_northButton, NorthButtonAction); }
    Flt& WestButton() { return Get(_westButton, WestButtonAction); }
    Flt& OptionButton() { return Get(_optionButton, OptionButtonAction); }
    Flt& LeftButton() { return Get(_leftButton, LeftButtonAction); }
    Flt& RightButton() { return Get(_rightButton, RightButtonAction); }
    Flt& LeftTrigger() { return Get(_leftTrigger, LeftTriggerAction); }
    Flt& RightTrigger() { return Get(_rightTrigger, RightTriggerAction); }
    Flt& MidMouseScroll() { return Get(_midMouseScroll, MidMouseScrollAction); }

    // The actions by the names of their fields, for the asset reader.
    std::vector<Engine::InputAction*> All();
    // Replaces the bindings of the actions the asset names. A row naming no action, a binding
    // naming no control (dropped) and a row left without bindings (the action keeps its own) are
    // logged.
    void Apply(const InputActionAsset& asset);

private:
    template <class H>
    static H& Get(std::unique_ptr<H>& slot, Engine::InputAction& action) {
        if (!slot) slot = std::make_unique<H>(&action);
        return *slot;
    }

    std::unique_ptr<Vec> _leftStick, _rightStick, _dPad;
    std::unique_ptr<Flt> _triggerButton, _cancelButton, _northButton, _westButton, _optionButton, _leftButton,
        _rightButton, _leftTrigger, _rightTrigger, _midMouseScroll;
};

}  // namespace Tarn::Inputs
