#pragma once
// What the UI and its event system need of a camera: rays through screen points, projections
// both ways, its place and its render order. A camera component implements it; canvases in
// camera or world mode and the physics raycasters hold one.
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class IEventCamera {
public:
    virtual ~IEventCamera() = default;
    virtual Ray ScreenPointToRay(Vector2 screenPoint) const = 0;
    // z of the screen point is the distance in front of the camera.
    virtual Vector3 ScreenToWorldPoint(Vector3 screenPoint) const = 0;
    // z of the result is the distance in front of the camera.
    virtual Vector3 WorldToScreenPoint(Vector3 worldPoint) const = 0;
    virtual Vector3 cameraPosition() const = 0;
    virtual Quaternion cameraRotation() const = 0;
    // Cameras with a higher depth draw later (on top) and get pointer hits first.
    virtual float depth() const { return 0.0f; }
    virtual float nearClipPlane() const { return 0.3f; }
    virtual float farClipPlane() const { return 1000.0f; }
    virtual int cullingMask() const { return ~0; }
};

}  // namespace Engine
