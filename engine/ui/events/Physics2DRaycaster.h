#pragma once
// Hits the 2D colliders seen through a camera, nearest first.
#include "engine/ui/events/PhysicsRaycasterBase.h"

namespace Engine {

class Physics2DRaycaster : public PhysicsRaycasterBase {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
};

}  // namespace Engine
