#pragma once
// An object shown only while the input device is the target one (read once per frame, also
// while the object is inactive).
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subscription.h"
#include "game/Input/InputDevice.h"

namespace Tarn::Puzzles {

class InputEnable : public Engine::MonoBehaviour {
public:
    Inputs::InputDevice targetDevice = Inputs::InputDevice::Mouse;

    Inputs::InputDevice currentDevice() const;

    void Start() override;
    void OnDestroy() override { m_watch.Dispose(); }

    static void Reflect(Engine::TypeBuilder<InputEnable>& t);

private:
    Engine::Rx::Subscription m_watch;
};

}  // namespace Tarn::Puzzles
