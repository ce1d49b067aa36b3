#pragma once
// Shared part of the raycasters that look through a camera: the camera (set, or a camera
// component on the same object) and the event mask.
#include <memory>

#include "engine/math/Ray.h"
#include "engine/ui/events/BaseRaycaster.h"

namespace Engine {

class PhysicsRaycasterBase : public BaseRaycaster {
public:
    IEventCamera* eventCamera() const override;
    void SetEventCamera(IEventCamera* camera);
    int eventMask() const { return m_eventMask; }
    void SetEventMask(int mask) { m_eventMask = mask; }
    // Layers both the mask and the camera see.
    int finalEventMask() const;

protected:
    // The camera ray through the event's screen point and its length; false when the point is
    // off the screen or there is no camera.
    bool ComputeRay(Vector2 screenPoint, Ray& ray, float& distance) const;

private:
    InterfaceRef<IEventCamera> m_camera;
    int m_eventMask = ~0;
};

}  // namespace Engine
