#pragma once
// Plain geometry on a closed outline of 2-D points (convex or not): whether a point lies in it
// and the nearest point of its edges. No physics sync is involved, so it answers for the outline
// as it is now.
#include <span>

#include "engine/math/Vector2.h"

namespace Engine::Polygon2D {

// Even-odd test; a point on an edge counts as inside. Fewer than three points hold nothing.
bool Contains(std::span<const Vector2> outline, Vector2 point);
// The point of the outline's edges (the closing edge included) nearest to `point`; the first
// nearest edge wins a tie. A single point is its own nearest; an empty outline gives `point`.
Vector2 ClosestPointOnEdges(std::span<const Vector2> outline, Vector2 point);
// `point` itself when the outline contains it, else the nearest edge point.
Vector2 ClosestPoint(std::span<const Vector2> outline, Vector2 point);

}  // namespace Engine::Polygon2D
