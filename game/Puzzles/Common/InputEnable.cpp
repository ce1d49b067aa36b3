/*
 * Switches its own object on or off by comparing the current input device with targetDevice. The
 * watch made in Start does the switching, and OnDestroy ends it.
 */
#include "game/Puzzles/Common/InputEnable.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "game/Input/InputManager.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<InputEnable> kInputEnableComponent;
}

Inputs::InputDevice InputEnable::currentDevice() const {
    // Mouse is the fallback without an input manager, so objects meant for the mouse show then and
    // the others hide.
    if (Inputs::InputManager::IsDestroyed()) return Inputs::InputDevice::Mouse;
    Inputs::InputManager* input = Inputs::InputManager::I();
    return input ? input->inputDevice() : Inputs::InputDevice::Mouse;
}

void InputEnable::Start() {
    // The watch has to outlast the object being switched off, as it is also what switches it back
    // on.
    m_watch =
        Engine::Rx::ObserveEveryValueChanged(this, [this] {
            return currentDevice();
        }).Subscribe([this](Inputs::InputDevice device) { gameObject()->SetActive(device == targetDevice); });
}

void InputEnable::Reflect(Engine::TypeBuilder<InputEnable>& t) {
    t.Field("targetDevice", &InputEnable::targetDevice);
}

}  // namespace Tarn::Puzzles
