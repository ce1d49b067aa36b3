#pragma once
// How far the active view's camera faces away from a target, in degrees of pitch and yaw.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Common/RotationDegree.h"

namespace Engine {
class Camera;
}

namespace Tarn::NPs {

class NPSearcher {
public:
    explicit NPSearcher(Engine::Ref<Engine::Transform> target) : targetEntity(std::move(target)) {}

    Engine::Ref<Engine::Transform> targetEntity;

    // The camera of the active view; null without a view manager or an active view.
    static Engine::Camera* ActiveCamera();

    // Camera angles minus the angles of the look at the target (roll ignored). Without a camera
    // or a target nothing can be faced: the answer is a half turn both ways.
    Common::RotationDegree GetRotationDifferenceInDegrees() const;
    // The same with the camera given, for callers that measure many targets in one frame.
    Common::RotationDegree GetRotationDifferenceInDegrees(const Engine::Transform* camera) const;

    static float AdjustDegreesTo180Range(float degrees);
};

}  // namespace Tarn::NPs
