#pragma once
// Where a UI element sits on the screen, for the d-pad's virtual pointer.
#include "engine/math/Vector2.h"

namespace Engine {
class Canvas;
class Transform;
}  // namespace Engine

namespace Tarn::UI {

class UIElementHelper {
public:
    // Screen pixels of the element's world position for its canvas's render mode; (-1000, -1000),
    // far off the screen, without a canvas.
    static Engine::Vector2 GetScreenPosition(const Engine::Transform* element, const Engine::Canvas* canvas);
};

}  // namespace Tarn::UI
