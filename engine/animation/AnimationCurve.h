#pragma once
// A curve of keys evaluated as a cubic Hermite spline between neighbouring keys, held flat at the
// first and last key's value outside them. Tweens use it as an ease (value over normalised time)
// and the animator shares it. Keys are kept sorted by time; two keys never share a time.
#include <initializer_list>
#include <vector>

#include "engine/animation/Keyframe.h"

namespace Engine {

template <class T>
class TypeBuilder;

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // No keys: 0; one key: its value. An infinite tangent on either side of a span holds the
    // earlier key's value over that span (a stepped key).
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_keys; }
    // Sorted by time; a later key with the time of an earlier one is dropped.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_keys.size()); }
    // Throws IndexOutOfRangeException outside 0..length-1.
    const Keyframe& operator[](int index) const;

    // The index of the new key, or -1 when a key already has that time (nothing is added).
    int AddKey(const Keyframe& key);
    // A key whose tangents follow the slope through its neighbours (one-sided at the ends, flat
    // when alone).
    int AddKey(float time, float value);
    // Replaces the key at index (re-sorted); the new index, or -1 when another key has its time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    // A straight line between two points (tangents equal to its slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: between (0, 0) and (1, 1) it follows 3t^2 - 2t^3.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

    // Stored as {"keys": [...]}; keys read from a file are sorted and de-duplicated afterwards.
    static void Reflect(TypeBuilder<AnimationCurve>& t);
    void OnAfterDeserialize() { SetKeys(std::move(m_keys)); }

private:
    void CheckIndex(int index) const;
    std::vector<Keyframe> m_keys;
};

}  // namespace Engine
