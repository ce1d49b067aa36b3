/*
 * Finds the camera a physics raycaster looks through and derives the layer mask and the ray from
 * it.
 */
#include "engine/ui/events/PhysicsRaycasterBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/Screen.h"

namespace Engine {

IEventCamera* PhysicsRaycasterBase::eventCamera() const {
    // A camera that was set wins; otherwise the components are searched on each call, and the
    // first live camera is taken.
    if (m_camera.IsSet()) return m_camera.get();
    for (auto& c : gameObject()->Components())
        if (c->IsAlive())
            if (auto* cam = dynamic_cast<IEventCamera*>(c.get())) return cam;
    return nullptr;
}

void PhysicsRaycasterBase::SetEventCamera(IEventCamera* camera) {
    m_camera.Set(camera);
}

int PhysicsRaycasterBase::finalEventMask() const {
    IEventCamera* cam = eventCamera();
    return cam ? (cam->cullingMask() & m_eventMask) : 0;
}

bool PhysicsRaycasterBase::ComputeRay(Vector2 p, Ray& ray, float& distance) const {
    IEventCamera* cam = eventCamera();
    if (!cam) return false;
    // Both edges count as on screen: at a width of 1920, x = 1920 still passes.
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(Screen::width()) ||
        p.y > static_cast<float>(Screen::height()))
        return false;
    ray = cam->ScreenPointToRay(p);
    distance = cam->farClipPlane() - cam->nearClipPlane();
    return true;
}

}  // namespace Engine
