#pragma once
// A mouse device as the input layer sees it: a pointer position and buttons with their
// per-frame edges. current() is the hardware mouse over Engine::Input's mouse state (null until
// a mouse state has been injected); other devices (a virtual mouse) derive from it.
#include "engine/math/Vector2.h"

namespace Engine {

struct ButtonControl {
    bool isPressed = false;
    bool wasPressedThisFrame = false;
    bool wasReleasedThisFrame = false;
};

class Mouse {
public:
    virtual ~Mouse() = default;
    virtual Vector2 position() const;
    virtual ButtonControl leftButton() const;
    virtual ButtonControl rightButton() const;

    static Mouse* current();
};

}  // namespace Engine
