#pragma once
// The gamepad's pointer: a mouse device added as "VirtualMouse" that the left stick moves
// (full deflection: 1000 px a second, kept on the screen) and whose left button follows the
// trigger button (a press goes down, a release up, each at the next input update).
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/rx/Subscription.h"

namespace Engine {
class Mouse;
}

namespace Tarn::Inputs {

class InputActions;

class VirtualMouseController {
public:
    static constexpr float kPixelsPerSecond = 1000;

    explicit VirtualMouseController(InputActions* actions);
    ~VirtualMouseController();
    VirtualMouseController(const VirtualMouseController&) = delete;
    VirtualMouseController& operator=(const VirtualMouseController&) = delete;

    bool enabled = true;
    Engine::Mouse* virtualMouse() const { return m_virtualMouse.get(); }
    const std::shared_ptr<Engine::Mouse>& virtualMouseDevice() const { return m_virtualMouse; }

    void Tick();
    void Dispose();

private:
    void OnMouseButtonTriggered(int button, bool pressed);

    InputActions* m_inputActions;
    std::shared_ptr<Engine::Mouse> m_virtualMouse;
    std::vector<Engine::Rx::Subscription> m_observables;
};

}  // namespace Tarn::Inputs
