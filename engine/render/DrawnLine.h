#pragma once
// One recorded gizmo or debug line.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct DrawnLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0;  // seconds it would stay on screen
};

}  // namespace Engine
