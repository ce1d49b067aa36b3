#pragma once
// A d-pad target: where it is on the screen and how big, in pixels.
#include "engine/math/Vector2.h"
#include "game/Input/Gamepad/DPadHandle/SelectableType.h"

namespace Tarn::Inputs {

class ITarnSelectable {
public:
    virtual ~ITarnSelectable() = default;
    virtual Engine::Vector2 GetScreenPosition() const = 0;
    virtual Engine::Vector2 Size() const = 0;
    virtual Inputs::SelectableType SelectableType() const = 0;
};

}  // namespace Tarn::Inputs
