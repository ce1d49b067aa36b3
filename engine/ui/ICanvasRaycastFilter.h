#pragma once
// A component that can refuse a pointer hit on its object's graphic (and on the graphics below
// it, for canvas groups).
#include "engine/math/Vector2.h"

namespace Engine {

class IEventCamera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const IEventCamera* eventCamera) const = 0;
};

}  // namespace Engine
