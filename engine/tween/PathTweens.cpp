/*
 * Moves a transform along a polyline by running a plain 0 to 1 float tween and turning its
 * progress into a point with PointAlong. The path and the started flag sit behind shared pointers,
 * so copies of the setter work on the same list. Both tweens reach the transform through a Ref,
 * and their setters do nothing once it is empty.
 */
#include "engine/tween/PathTweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Engine::PathTweens {

// Walks the segments, taking each length off the wanted distance. With points at x = 0, 3 and 4
// and fraction 0.875, 3.5 of 4 is wanted: the first segment leaves 0.5, and half of the second
// gives x = 3.5.
Vector3 PointAlong(const std::vector<Vector3>& points, float fraction) {
    if (points.empty()) return Vector3::zero();
    if (points.size() == 1) return points.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    if (total <= 0) return points.back();
    float wanted = fraction * total;
    for (size_t i = 1; i < points.size(); ++i) {
        float length = Vector3::Distance(points[i - 1], points[i]);
        // The length test keeps repeated points from dividing zero by zero.
        if (wanted <= length && length > 0) return Vector3::Lerp(points[i - 1], points[i], wanted / length);
        wanted -= length;
    }
    // Reached when rounding leaves a little distance over after the last segment.
    return points.back();
}

Tween DOPath(Transform* target, std::vector<Vector3> worldPoints, float duration, PathOptions options) {
    Ref<Transform> t(target);
    // The start point joins the path when the tween first moves, not when it is made.
    auto path = std::make_shared<std::vector<Vector3>>(std::move(worldPoints));
    auto started = std::make_shared<bool>(false);
    return Tweens::Float(0, 1, duration,
                         [t, path, started, options](float progress) {
                             if (!t) return;
                             if (!*started) {
                                 // Done once only, since a second insert would change the path's
                                 // length in mid-flight.
                                 path->insert(path->begin(), t->position());
                                 *started = true;
                             }
                             Vector3 at = PointAlong(*path, progress);
                             t->SetPosition(at);
                             if (options.lookAhead > 0) {
                                 Vector3 ahead = PointAlong(*path, progress + options.lookAhead);
                                 // At the end of the path both points coincide and give no
                                 // direction, so the transform keeps its last facing.
                                 if (Vector3::Distance(ahead, at) > 1e-6f) t->LookAt(ahead);
                             } else if (options.lookAt) {
                                 t->LookAt(options.lookAt->position());
                             }
                         })
        .SetEase(Tweens::DefaultEase())
        .SetTarget(target);
}

Tween DOLocalMove(Transform* target, Vector3 endValue, float duration) {
    Ref<Transform> t(target);
    return Tweens::To<Vector3>([t] { return t ? t->localPosition() : Vector3::zero(); },
                               [t](Vector3 p) {
                                   if (t) t->SetLocalPosition(p);
                               },
                               endValue, duration)
        .SetTarget(target);
}

}  // namespace Engine::PathTweens
