#pragma once
// Finds what lies under a pointer in one part of the scene (a canvas, the 2D or 3D physics seen
// by a camera). Enabled raycasters register themselves with the event system.
#include <climits>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {

class IEventCamera;
class PointerEventData;

class BaseRaycaster : public MonoBehaviour {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // Null for screen-space overlay canvases.
    virtual IEventCamera* eventCamera() const = 0;
    // Hits of a higher priority come first (overlay canvases by sort order, then render order).
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    // The outermost raycaster among this object and its parents.
    BaseRaycaster* rootRaycaster() const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled raycasters, in the order they were enabled.
    static std::vector<BaseRaycaster*> All();
    // The same into a list the caller reuses.
    static void All(std::vector<BaseRaycaster*>& out);
};

}  // namespace Engine
