#pragma once
// One key of an AnimationCurve: a value at a time, with the slopes on either side of it.
namespace Engine {

template <class T>
class TypeBuilder;

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;

    // Stored as {"time", "value", "inTangent", "outTangent"}.
    static void Reflect(TypeBuilder<Keyframe>& t);
};

}  // namespace Engine
