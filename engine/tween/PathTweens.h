#pragma once
// Tweens of a transform along world points, and a plain local move, each tagged with the
// transform (so it ends silently with it). A path starts where the transform stands when the
// tween first moves and runs through the points in order on straight segments, at an even speed
// along its length; the tween's ease (the library default unless set) shapes the progress.
//
//   PathTweens::DOPath(t, {a, b, c}, 2, {.lookAhead = 0.01f});
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Engine::PathTweens {

struct PathOptions {
    // Samples per segment when the path's length is measured; straight segments are exact at any
    // value, so it matters only to curved paths.
    int resolution = 10;
    // Above zero: the transform faces the point this fraction of the path ahead of it.
    float lookAhead = 0;
    // Otherwise, when set: the transform faces this object's position at every step.
    Ref<Transform> lookAt;
};

Tween DOPath(Transform* target, std::vector<Vector3> worldPoints, float duration, PathOptions options = {});
// The local position to `endValue`.
Tween DOLocalMove(Transform* target, Vector3 endValue, float duration);

// The point at `fraction` (clamped to [0, 1]) of the polyline's length; its only point for one
// point, zero for none.
Vector3 PointAlong(const std::vector<Vector3>& points, float fraction);

}  // namespace Engine::PathTweens
