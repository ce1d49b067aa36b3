#pragma once
// The gamepad root of the input rig: made ready by the input manager's Init with the action set,
// it owns the virtual mouse, the broadcaster, the receiver collector and the button localizer,
// and ticks the virtual mouse and then the broadcaster once per frame for its lifetime.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Gamepad;
}

namespace Tarn::Inputs {

class InputActions;
class VirtualMouseController;
class GamepadInputBroadcaster;
class GamepadReceiverCollector;
class GamepadLocalizer;

class GamepadHandler : public Engine::MonoBehaviour {
public:
    GamepadHandler();
    ~GamepadHandler() override;

    void Init(InputActions* actions);
    void Tick();
    bool IsInitialized() const { return m_inputActions != nullptr; }

    VirtualMouseController* virtualMouseHandler() const { return m_virtualMouseHandler.get(); }
    GamepadInputBroadcaster* inputBroadcaster() const { return m_inputBroadcaster.get(); }
    GamepadReceiverCollector* recieverCollector() const { return m_recieverCollector.get(); }
    GamepadLocalizer* localizer() const { return m_localizer.get(); }
    Engine::Gamepad* currentGamepad() const;

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<GamepadHandler>& t);

private:
    InputActions* m_inputActions = nullptr;
    std::unique_ptr<VirtualMouseController> m_virtualMouseHandler;
    std::unique_ptr<GamepadInputBroadcaster> m_inputBroadcaster;
    std::unique_ptr<GamepadReceiverCollector> m_recieverCollector;
    std::unique_ptr<GamepadLocalizer> m_localizer;
};

}  // namespace Tarn::Inputs
