#pragma once
// Hits the 3D colliders seen through a camera, nearest first.
#include "engine/ui/events/PhysicsRaycasterBase.h"

namespace Engine {

class PhysicsRaycaster : public PhysicsRaycasterBase {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
};

}  // namespace Engine
