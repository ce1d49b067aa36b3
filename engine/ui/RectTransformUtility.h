#pragma once
// Conversions between screen points and rect-transform space. A null camera stands for a
// screen-space overlay canvas, where world x and y are screen pixels.
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class IEventCamera;
class RectTransform;
class Transform;

namespace RectTransformUtility {

Ray ScreenPointToRay(const IEventCamera* cam, Vector2 screenPoint);
Vector2 WorldToScreenPoint(const IEventCamera* cam, Vector3 worldPoint);
// Where the screen point's ray meets the rectangle's plane; false when it misses the plane.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        const IEventCamera* cam, Vector3& worldPoint);
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        const IEventCamera* cam, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const IEventCamera* cam);

// World to local without building matrices (one step per ancestor); false for a zero scale.
bool WorldToLocalPoint(const Transform* t, Vector3 world, Vector3& local);
bool WorldToLocalVector(const Transform* t, Vector3 world, Vector3& local);

}  // namespace RectTransformUtility
}  // namespace Engine
