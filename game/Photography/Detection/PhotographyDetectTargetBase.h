#pragma once
// The points by which a snapshot decides whether it framed an interactive point: every detect
// point must be in the picture, no penalty point may be. A point counts when it lies in front of
// the camera and inside the detection rectangle (left and bottom edges in, right and top out);
// nothing tests whether scenery hides it.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Photography/Detection/DetectPoint.h"

namespace Engine {
class Camera;
}

namespace Tarn::PhotographySystem::Detection {

class PhotographyDetectTargetBase : public Engine::MonoBehaviour {
public:
    std::vector<DetectPoint> detectPoints;
    std::vector<DetectPoint> penaltyPoints;
    // Kept with the target for authoring; the framing test does not use it.
    int raycastLayerMask = 1;

    // Appends the framed points of `points`, in order.
    void GetVisiblePoints(const std::vector<DetectPoint>& points, const Engine::Camera& camera,
                          const Engine::Rect& rect, std::vector<DetectPoint>& visible) const;
    void GetVisibleDetectPoints(const Engine::Camera& camera, const Engine::Rect& rect,
                                std::vector<DetectPoint>& visible) const;
    void GetVisiblePenaltyPoints(const Engine::Camera& camera, const Engine::Rect& rect,
                                 std::vector<DetectPoint>& visible) const;
    Engine::Vector3 GetWorldPosition(int index) const;
    Engine::Vector3 GetWorldPosition(const DetectPoint& point) const;

    static bool IsInside(Engine::Vector2 screenPosition, const Engine::Rect& rect);

    static void Reflect(Engine::TypeBuilder<PhotographyDetectTargetBase>& t);
};

}  // namespace Tarn::PhotographySystem::Detection
