#pragma once
// Rotation quaternion (x, y, z, w). q * v rotates v; a * b applies b first, then a. Euler angles are
// degrees applied z first, then x, then y (Euler(x, y, z) = Euler(0, y, 0) * Euler(x, 0, 0) *
// Euler(0, 0, z)); a positive angle turns clockwise seen from the axis's tip (left-handed space:
// Euler(0, 90, 0) turns forward to right).
// Equality is approximate and sign-sensitive: Dot(a, b) > 1 - 1e-6.
#include <string>

#include "engine/math/IndexOutOfRangeException.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    // Default-constructed is all zeros, not identity (the engine's default value).
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        if (index == 3) return w;
        throw IndexOutOfRangeException("Invalid Quaternion index!");
    }
    constexpr float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

    constexpr void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

    friend constexpr Quaternion operator*(Quaternion l, Quaternion r) {
        return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
                l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
    }
    constexpr Quaternion& operator*=(Quaternion r) { return *this = *this * r; }
    // Assumes a unit quaternion.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        Vector3 u(q.x, q.y, q.z);
        Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The conjugate: the inverse of a unit quaternion.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    // A zero-length axis gives identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Angle in degrees in [0, 360]; axis (1, 0, 0) for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in [0, 360); x within [0, 90] or [270, 360). Near x = +-90 the rotation about y
    // and z cannot be told apart and all of it is reported in y (z = 0).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    // Rotation whose forward is along forward and whose up is as close to upwards as possible.
    // A zero forward logs and gives identity; forward parallel to upwards gives the shortest turn
    // from the z axis.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
    // Shortest rotation turning from's direction onto to's; identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Component interpolation along the shorter arc, then normalised; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from toward to by at most maxDegreesDelta degrees (a negative value turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // A (nearly) zero quaternion normalises to identity.
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }

    // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)"
    std::string ToString() const;
};

}  // namespace Engine
