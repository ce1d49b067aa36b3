/*
 * Answers containment and nearest-point questions for a closed outline by walking its edges. Both
 * rest on the same segment projection, which also decides when a point is close enough to count as
 * on an edge. Nothing is stored between calls.
 */
#include "engine/math/Polygon2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Polygon2D {

namespace {
Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Two equal neighbouring points make a zero-length edge; returning a avoids dividing by zero.
    if (len2 <= 0) return a;
    float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    constexpr float kTolerance = 1e-4f;
    return (ClosestOnSegment(a, b, p) - p).sqrMagnitude() <= kTolerance * kTolerance;
}
}  // namespace

bool Contains(std::span<const Vector2> outline, Vector2 point) {
    const size_t n = outline.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = outline[i], b = outline[j];
        if (OnSegment(a, b, point)) return true;
        // The strict comparison on both ends counts a shared corner once and skips horizontal
        // edges, so b.y - a.y below is not zero.
        if ((a.y > point.y) != (b.y > point.y)) {
            float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

Vector2 ClosestPointOnEdges(std::span<const Vector2> outline, Vector2 point) {
    const size_t n = outline.size();
    if (n == 0) return point;
    if (n == 1) return outline[0];
    Vector2 best = outline[0];
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < n; ++i) {
        Vector2 c = ClosestOnSegment(outline[i], outline[(i + 1) % n], point);
        float d = (c - point).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

Vector2 ClosestPoint(std::span<const Vector2> outline, Vector2 point) {
    // A point up to 1e-4 outside an edge comes back unchanged.
    return Contains(outline, point) ? point : ClosestPointOnEdges(outline, point);
}

}  // namespace Engine::Polygon2D
