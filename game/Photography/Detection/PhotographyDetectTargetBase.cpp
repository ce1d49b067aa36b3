/*
 * Projects a target's local points through a camera and keeps those that land in the detection
 * rectangle. Detect points and penalty points go through the same GetVisiblePoints, so both follow
 * one rule for being framed. What a framed point means for the shot is left to the caller, which
 * compares or counts the lists.
 */
#include "game/Photography/Detection/PhotographyDetectTargetBase.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Tarn::PhotographySystem::Detection {

void DetectPoint::Reflect(Engine::TypeBuilder<DetectPoint>& t) {
    t.Field("name", &DetectPoint::name);
    t.Field("localPosition", &DetectPoint::localPosition);
}

void PhotographyDetectTargetBase::Reflect(Engine::TypeBuilder<PhotographyDetectTargetBase>& t) {
    t.Field("detectPoints", &PhotographyDetectTargetBase::detectPoints);
    t.Field("penaltyPoints", &PhotographyDetectTargetBase::penaltyPoints);
    t.Field("raycastLayerMask", &PhotographyDetectTargetBase::raycastLayerMask);
}

bool PhotographyDetectTargetBase::IsInside(Engine::Vector2 p, const Engine::Rect& rect) {
    // The half-open ranges make a rectangle with x = 100 and width = 200 hold 100 but not 300, so
    // a point on the edge shared by two adjacent rectangles belongs to just one.
    return rect.x <= p.x && p.x < rect.x + rect.width && rect.y <= p.y && p.y < rect.y + rect.height;
}

Engine::Vector3 PhotographyDetectTargetBase::GetWorldPosition(const DetectPoint& point) const {
    return transform()->TransformPoint(point.localPosition);
}

Engine::Vector3 PhotographyDetectTargetBase::GetWorldPosition(int index) const {
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and
    // throws as well.
    return GetWorldPosition(detectPoints.at(static_cast<size_t>(index)));
}

void PhotographyDetectTargetBase::GetVisiblePoints(const std::vector<DetectPoint>& points,
                                                   const Engine::Camera& camera, const Engine::Rect& rect,
                                                   std::vector<DetectPoint>& visible) const {
    for (const DetectPoint& point : points) {
        const Engine::Vector3 screen = camera.WorldToScreenPoint(GetWorldPosition(point));
        // A point behind the camera can still project to coordinates inside the rectangle, so the
        // sign of z has to be tested too. Matches are appended and the list is not cleared, so a
        // caller that counts them must pass an empty one.
        if (screen.z >= 0 && IsInside({screen.x, screen.y}, rect)) visible.push_back(point);
    }
}

void PhotographyDetectTargetBase::GetVisibleDetectPoints(const Engine::Camera& camera,
                                                         const Engine::Rect& rect,
                                                         std::vector<DetectPoint>& visible) const {
    GetVisiblePoints(detectPoints, camera, rect, visible);
}

void PhotographyDetectTargetBase::GetVisiblePenaltyPoints(const Engine::Camera& camera,
                                                          const Engine::Rect& rect,
                                                          std::vector<DetectPoint>& visible) const {
    GetVisiblePoints(penaltyPoints, camera, rect, visible);
}

}  // namespace Tarn::PhotographySystem::Detection
