/*
 * Finds where a ray enters a box by narrowing the range [0, infinity) axis by axis until it is
 * empty or starts at the entry.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

namespace Engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter range with each axis's pair of faces.
    Vector3 o = ray.origin(), d = ray.direction(), lo = min(), hi = max();
    float tMin = 0.0f, tMax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // Too parallel to divide by: such a ray misses unless its origin lies between the faces.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0;
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        if (tMin > tMax) {
            distance = 0;
            return false;
        }
    }
    // Along +x with faces at 2 and 4, origin 0 gives 2 and origin 3 gives 0.
    distance = tMin;
    return true;
}

}  // namespace Engine
