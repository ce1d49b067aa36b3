/*
 * Pure geometry for steering round a wall: spread the rays, pick one, turn the direction.
 */
#include "game/Puzzles/BBQ/BbqRayFan.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Tarn::Puzzles {

float FanAngle(int i, int numRays, float angleRange) {
    const float t =
        numRays > 1 ? std::clamp(static_cast<float>(i) / static_cast<float>(numRays - 1), 0.0f, 1.0f) : 0.0f;
    // Five rays over a range of 60 give -60, -30, 0, 30 and 60: for i = 1, t is 0.25 and 0.25 *
    // 120 - 60 = -30.
    return t * 2 * angleRange - angleRange;
}

int ChooseFanRay(const FanRay* rays, int count) {
    int freeBest = -1;
    int blockedBest = -1;
    for (int i = 0; i < count; ++i) {
        const FanRay& r = rays[i];
        if (!r.blocked) {
            // The strict comparison keeps the earlier ray on a tie, so of free rays at -30 and 30
            // the one at -30 wins.
            if (freeBest < 0 || std::abs(r.angle) < std::abs(rays[freeBest].angle)) freeBest = i;
        } else if (r.distance > 0 && (blockedBest < 0 || r.distance > rays[blockedBest].distance)) {
            blockedBest = i;
        }
    }
    return freeBest >= 0 ? freeBest : blockedBest;
}

Engine::Vector2 RotateDirection(Engine::Vector2 d, float degrees) {
    const float a = degrees * Engine::Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

}  // namespace Tarn::Puzzles
