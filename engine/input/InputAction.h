#pragma once
// An input action: one logical control driven by the physical controls its bindings name.
// Bindings are data ("<Gamepad>/leftStick", "<Gamepad>/buttonSouth", "<Keyboard>/space",
// "<Keyboard>/wasd", "<Keyboard>/arrows", "<Mouse>/scroll/y"). An enabled action is evaluated at
// each input update, after the devices: its value is that of the most actuated binding; it is
// pressed while the magnitude is at the press point (0.5, for buttons, triggers and 2-vectors
// alike) or above. Its phases go to the listeners during the input update: Started when it
// leaves rest, Performed when it is pressed (a value action: whenever its value changes while
// actuated), Cancelled when it returns to rest.
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class InputActionType { Button, Value, Vector2 };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
public:
    static constexpr float kPressPoint = 0.5f;

    InputAction() = default;
    InputAction(std::string name, InputActionType type, std::vector<std::string> bindings);
    InputAction(const InputAction& other);
    InputAction& operator=(const InputAction& other);
    ~InputAction();

    // Subscriptions that outlive the action (a stream disposed after its asset) check this.
    const Lifetime& GetLifetime() const { return m_lifetime; }

    std::string name;
    InputActionType type = InputActionType::Button;
    std::vector<std::string> bindings;

    void Enable();
    void Disable();
    bool enabled() const { return m_enabled; }
    // How many times Enable switched the action on.
    int enableCount() const { return m_enableCount; }
    InputActionPhase phase() const { return m_phase; }

    // A float action keeps its value in x.
    float ReadFloat() const { return m_value.x; }
    Vector2 ReadVector2() const { return m_value; }
    bool IsPressed() const { return m_pressed; }
    bool WasPressedThisFrame() const { return m_pressed && !m_wasPressed; }
    bool WasReleasedThisFrame() const { return !m_pressed && m_wasPressed; }

    // Raised during the input update with the action.
    ListenerList<const InputAction&> started{WalkRule::Snapshot};
    ListenerList<const InputAction&> performed{WalkRule::Snapshot};
    ListenerList<const InputAction&> canceled{WalkRule::Snapshot};

    // Whether a binding path names a control the input layer has.
    static bool IsKnownBinding(const std::string& path);
    // Evaluates every enabled action (the input update calls it).
    static void UpdateAll();

private:
    void Update();
    Vector2 ReadBindings() const;

    bool m_enabled = false;
    int m_enableCount = 0;
    InputActionPhase m_phase = InputActionPhase::Disabled;
    Vector2 m_value;
    bool m_pressed = false, m_wasPressed = false;

private:
    Lifetime m_lifetime;
};

}  // namespace Engine
