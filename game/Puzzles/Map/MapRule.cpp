/*
 * Computes both map offsets from plain vectors, without touching the scene.
 */
#include "game/Puzzles/Map/MapRule.h"

#include "engine/math/Polygon2D.h"

namespace Tarn::Puzzles::MapRule {

Engine::Vector2 SnapDelta(std::span<const Engine::Vector2> region, Engine::Vector2 pivot) {
    // An empty region means no limit, not a pull.
    if (region.empty() || Engine::Polygon2D::Contains(region, pivot)) return Engine::Vector2::zero();
    return Engine::Polygon2D::ClosestPointOnEdges(region, pivot) - pivot;
}

Engine::Vector3 ScaleUpOffset(Engine::Vector3 scale, Engine::Vector3 targetLocal) {
    // Scale 2 with a target at (30, -10) gives (-30, 10); the spot then lies at 2 * 30 - 30 = 30
    // again.
    return {(1 - scale.x) * targetLocal.x, (1 - scale.y) * targetLocal.y, 0};
}

}  // namespace Tarn::Puzzles::MapRule
