#pragma once
// What the software cursor can hover: it asks for the shape to show over the hovered object.
#include "game/UI/Cursor/CursorTarget.h"

namespace Engine {
class GameObject;
}

namespace Tarn::UI {

class ICursorHoverable {
public:
    virtual ~ICursorHoverable() = default;
    virtual CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) = 0;
};

}  // namespace Tarn::UI
