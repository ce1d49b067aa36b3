#pragma once
// The barbecue piece's way round a wall without a scene: when the straight way is blocked a fan
// of rays spreads over +-angleRange, and the piece takes the free ray nearest straight ahead;
// with every ray blocked, the ray whose obstacle is farthest (none when all are blocked at
// once, and the piece stays).
#include "engine/math/Vector2.h"

namespace Tarn::Puzzles {

struct FanRay {
    float angle = 0;  // degrees off the straight way
    bool blocked = false;
    float distance = 0;  // to the obstacle, when blocked
};

// The angle of ray i of numRays over [-angleRange, +angleRange] (one ray: -angleRange).
float FanAngle(int i, int numRays, float angleRange);
// The index of the chosen ray, or -1.
int ChooseFanRay(const FanRay* rays, int count);
// d turned by degrees about the view axis.
Engine::Vector2 RotateDirection(Engine::Vector2 d, float degrees);

}  // namespace Tarn::Puzzles
