#pragma once
// Immediate operations on the active render target.
#include "engine/math/Color.h"

namespace Engine {

class GL {
public:
    // Clears the active render texture (the screen when none is active). Depth is not stored,
    // so clearing it changes nothing visible.
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
};

}  // namespace Engine
