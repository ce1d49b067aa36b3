/*
 * Stores keys in strictly rising time order and interpolates between the two around a given time.
 * Evaluate's binary search and its division by the span both rest on that order, so every change
 * to the key times goes through SetKeys or AddKey, which keep it. MoveKey erases and adds again
 * for the same reason.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/IndexOutOfRangeException.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& t) {
    t.Field("keys", &AnimationCurve::m_keys);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stability matters: keys of equal time stay in the order given, and unique keeps the first of
    // each group. Times 1, 0, 1 become 0, 1 with the first of the two keys at 1.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    m_keys = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // A time strictly between the first and last key passes both returns, so the search below
    // finds a key with another before it.
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // First key strictly after time; the span is [hi - 1, hi].
    auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(hi - 1);
    const Keyframe& k1 = *hi;
    float dt = k1.time - k0.time;
    // Tested before the tangents are used, since an infinite one times a zero weight would give
    // NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    // Tangents are value per unit of time while s runs from 0 to 1 over the span, hence the
    // scaling: a slope of 2 over a span of 0.5 gives 1.
    float m0 = k0.outTangent * dt;
    float m1 = k1.inTangent * dt;
    // The weights of the two values add up to 1. From 0 to 1 with flat tangents, s = 0.25 gives 3
    // * 0.0625 - 2 * 0.015625 = 0.15625.
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
           (s3 - s2) * m1;
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length())
        throw IndexOutOfRangeException("Index " + std::to_string(index) +
                                       " is out of range of a curve with " + std::to_string(length()) +
                                       " keys.");
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return m_keys[static_cast<size_t>(index)];
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) return -1;
    // Taken before the insert, which may invalidate the iterator.
    auto index = at - m_keys.begin();
    m_keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index < 0) return index;
    Keyframe& k = m_keys[static_cast<size_t>(index)];
    const Keyframe* prev = index > 0 ? &m_keys[static_cast<size_t>(index - 1)] : nullptr;
    const Keyframe* next = index + 1 < length() ? &m_keys[static_cast<size_t>(index + 1)] : nullptr;
    // With both neighbours the new key's own value does not count: adding (1, 3) between (0, 0)
    // and (2, 4) gives slope 2. The neighbours' tangents stay as they were.
    float slope = 0;
    if (prev && next)
        slope = (next->value - prev->value) / (next->time - prev->time);
    else if (prev)
        slope = (k.value - prev->value) / (k.time - prev->time);
    else if (next)
        slope = (next->value - k.value) / (next->time - k.time);
    k.inTangent = k.outTangent = slope;
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    // Checked before the erase, so a refused move leaves the curve unchanged. The key itself is
    // skipped, so it may keep its time and change only its value.
    for (int i = 0; i < length(); ++i)
        if (i != index && m_keys[static_cast<size_t>(i)].time == key.time) return -1;
    m_keys.erase(m_keys.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    m_keys.erase(m_keys.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; one key remains and valueEnd is not used.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Reversed ends work as well: the slope's sign comes out the same and the constructor sorts
    // the keys.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope),
                          Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)};
}

// Equal times need no special case, as the constructor drops the second key.
AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value, 0, 0), Keyframe(timeEnd, value, 0, 0)};
}

}  // namespace Engine
