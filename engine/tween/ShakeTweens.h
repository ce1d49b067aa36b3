#pragma once
// Shakes of a transform's local position, rotation and scale: the value jumps between random
// offsets (vibrato of them a second) of at most `strength` per axis, each direction within
// `randomness` degrees of the opposite of the last, fading to nothing over the duration when
// fadeOut is set, and ends exactly where it started. Directions come from Engine::Random, so a
// seeded run shakes the same way. Each tween is tagged with the transform.
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Engine::ShakeTweens {

// The offsets of one shake: vibrato x duration of them, at least 2 and at most this many (a
// shake asked for more visits fewer, as a slower one would).
inline constexpr int kMaxWaypoints = 10000;

Tween DOShakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
// strength in degrees per axis.
Tween DOShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

}  // namespace Engine::ShakeTweens
