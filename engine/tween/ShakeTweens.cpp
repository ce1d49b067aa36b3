/*
 * Shakes one property of a transform by laying out random offsets in advance and running a linear
 * 0 to 1 tween through them. The three public functions differ only in the channel they pass to
 * Shake, and only position can snap. Waypoints makes the list, which the setter shares and Along
 * reads. The start pose is captured when the tween is made, and each step writes that pose plus an
 * offset, so errors never add up.
 */
#include "engine/tween/ShakeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Engine::ShakeTweens {

namespace {

enum class Channel { Position, Rotation, Scale };

// Draws points in a cube and keeps those inside the unit ball, about half of them, since scaling
// every cube point to length 1 would favour the corners. Points near the centre are dropped
// because dividing by a tiny length is imprecise.
Vector3 RandomAxis() {
    for (;;) {
        Vector3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        const float m = v.magnitude();
        if (m > 1e-3f && m <= 1.0f) return v / m;
    }
}

// The offsets visited, the last one zero: each direction turns from the opposite of the last by
// up to `randomness` degrees.
std::vector<Vector3> Waypoints(float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut) {
    // Counted in double: vibrato times duration may lie far beyond an int.
    const double wanted = std::max(1, vibrato) * static_cast<double>(std::max(duration, 0.0f));
    // A vibrato of 10 over 0.5 s gives 5 offsets, and a duration of zero gives 2. Clamping before
    // the cast matters, as converting a double beyond int's range is undefined; an infinite or NaN
    // product also falls back to 2.
    const int count = std::isfinite(wanted)
                          ? static_cast<int>(std::clamp<double>(std::round(wanted), 2, kMaxWaypoints))
                          : 2;
    std::vector<Vector3> points;
    points.reserve(count + 1);
    Vector3 direction = RandomAxis();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            const float turn = Random::Range(-randomness, randomness);
            // The turn is about a random axis, so the direction swings by the full angle only when
            // that axis is at right angles to it. Normalising stops rounding errors from growing
            // over thousands of turns.
            direction = (Quaternion::AngleAxis(turn, RandomAxis()) * (direction * -1.0f)).normalized();
        }
        // With 5 offsets the factors are 1, 0.8, 0.6, 0.4 and 0.2, and the closing zero completes
        // the fade.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / count : 1.0f;
        points.push_back(
            Vector3(direction.x * strength.x, direction.y * strength.y, direction.z * strength.z) * fade);
    }
    points.push_back(Vector3::zero());
    return points;
}

Vector3 Along(const std::vector<Vector3>& points, float t) {
    const float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // Needs at least two points, or the subtraction would wrap round; Waypoints returns three or
    // more. For six points, t = 0.5 gives f = 2.5, halfway between points 2 and 3. At t = 1 the
    // cap keeps i at 4, so i + 1 is still the last point.
    const size_t i = std::min(static_cast<size_t>(f), points.size() - 2);
    return Vector3::Lerp(points[i], points[i + 1], f - static_cast<float>(i));
}

Tween Shake(Transform* target, Channel channel, float duration, Vector3 strength, int vibrato,
            float randomness, bool snapping, bool fadeOut) {
    if (!target) return Tweens::Empty();
    auto points =
        std::make_shared<std::vector<Vector3>>(Waypoints(duration, strength, vibrato, randomness, fadeOut));
    Ref<Transform> ref(target);
    // Read now rather than at the first move, so a change made to the shaken property in between
    // is overwritten when the shake begins.
    const Vector3 startPos = target->localPosition();
    const Quaternion startRot = target->localRotation();
    const Vector3 startScale = target->localScale();
    auto apply = [ref, channel, points, startPos, startRot, startScale, snapping](float t) {
        Transform* tr = ref.get();
        if (!tr) return;
        Vector3 o = Along(*points, t);
        switch (channel) {
            case Channel::Position:
                // The offset is rounded, not the position: from 0.3 an offset of 0.6 leads to 1.3,
                // and offsets below 0.5 vanish.
                if (snapping) o = Vector3(std::round(o.x), std::round(o.y), std::round(o.z));
                tr->SetLocalPosition(startPos + o);
                break;
            case Channel::Rotation:
                // Multiplying on the right applies the offset about the object's own starting
                // axes.
                tr->SetLocalRotation(startRot * Quaternion::Euler(o.x, o.y, o.z));
                break;
            case Channel::Scale:
                tr->SetLocalScale(startScale + o);
                break;
        }
    };
    Tween tween = Tweens::Float(0, 1, duration, apply);
    // A linear ease gives each stretch between offsets the same share of the duration.
    tween.SetEase(Ease::Linear).SetTarget(target);
    return tween;
}

}  // namespace

Tween DOShakePosition(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return Shake(target, Channel::Position, duration, strength, vibrato, randomness, snapping, fadeOut);
}

Tween DOShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(target, Channel::Rotation, duration, strength, vibrato, randomness, false, fadeOut);
}

Tween DOShakeScale(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut) {
    return Shake(target, Channel::Scale, duration, strength, vibrato, randomness, false, fadeOut);
}

}  // namespace Engine::ShakeTweens
