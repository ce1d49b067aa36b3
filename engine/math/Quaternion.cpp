/*
 * Creates, converts and blends rotations held as quaternions. Most of the work runs in double and
 * is rounded to float at the end, usually after renormalising, so that errors do not build up in
 * the result. Input too short to give a direction or a rotation falls back to a fixed value,
 * mostly identity, instead of dividing by zero. Since q and -q are the same rotation, the blending
 * and angle code compares signs first and takes the shorter way round.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Engine {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

struct DQuat {
    double x, y, z, w;
};

Quaternion ToFloat(const DQuat& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

Quaternion NormalizedFromDouble(DQuat q) {
    double mag = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (mag < 1e-30) return Quaternion::identity();
    return ToFloat({q.x / mag, q.y / mag, q.z / mag, q.w / mag});
}

// Angle in degrees wrapped into [0, 360), without -0 or a rounded-up 360.
float WrapDegrees(double deg) {
    deg = std::fmod(deg, 360.0);
    if (deg < 0) deg += 360.0;
    float f = static_cast<float>(deg);
    // A tiny negative angle such as -1e-9 becomes 359.999999999 above, which rounds to 360 as a
    // float.
    if (f >= 360.0f) f = 0.0f;
    return f + 0.0f;
}

// Unit quaternion of the orthonormal basis whose columns are the rotated x, y and z axes.
Quaternion FromBasis(Vector3 bx, Vector3 by, Vector3 bz) {
    double m00 = bx.x, m01 = by.x, m02 = bz.x;
    double m10 = bx.y, m11 = by.y, m12 = bz.y;
    double m20 = bx.z, m21 = by.z, m22 = bz.z;
    double trace = m00 + m11 + m22;
    DQuat q{};
    // Each branch takes the root of a component that is well away from zero, because the others
    // are divided by it. A half turn about x has diagonal 1, -1, -1 and trace -1, so the second
    // branch runs: s = 4 and q = (1, 0, 0, 0).
    if (trace > 0) {
        double s = 0.5 / std::sqrt(trace + 1.0);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25 / s};
    } else if (m00 > m11 && m00 > m22) {
        double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return NormalizedFromDouble(q);
}

}  // namespace

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q agree, so the result stays within 0 to 180 degrees for
    // unit input. The cap at 1 keeps rounding from pushing acos out of its domain.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len < Vector3::kEpsilon) return identity();
    double half = angle * kDegToRad * 0.5;
    // Dividing by len here normalises the axis, so callers may pass one of another length.
    double s = std::sin(half) / len;
    return ToFloat({axis.x * s, axis.y * s, axis.z * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    double w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // The sign of w is kept, so angles above 180 are possible: w = -0.5 gives 240.
    angle = static_cast<float>(2.0 * std::acos(w) * kRadToDeg);
    double s = std::sqrt(1.0 - w * w);
    // Near 0 or 360 degrees the vector part is too small to give a direction, so a fixed axis
    // stands in.
    if (s < 1e-6) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Closed form of AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    return ToFloat({cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                    cy * cx * cz + sy * sx * sz});
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double mag = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (mag < 1e-30) return Vector3::zero();
    qx /= mag, qy /= mag, qz /= mag, qw /= mag;
    // Rotation matrix entries; the matrix is Ry * Rx * Rz, so m12 = -sin(x).
    double m00 = 1 - 2 * (qy * qy + qz * qz), m01 = 2 * (qx * qy - qw * qz), m02 = 2 * (qx * qz + qw * qy);
    double m10 = 2 * (qx * qy + qw * qz), m11 = 1 - 2 * (qx * qx + qz * qz), m12 = 2 * (qy * qz - qw * qx);
    double m22 = 1 - 2 * (qx * qx + qy * qy);
    // cos(x) from the two entries it scales; stabler near the poles than sqrt(1 - m12^2).
    double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double ex, ey, ez;
    // Below this, float noise in the entries outweighs the y / z split (about 0.06 degrees off
    // the pole), so the whole turn goes to y.
    if (cosX < 1e-3) {
        // At the pole only one combined turn can be recovered: y - z when x is 90, y + z when x is
        // -90. Euler(90, 50, 20) therefore reads back as (90, 30, 0).
        ex = m12 < 0 ? 90.0 : -90.0;
        ey = (m12 < 0 ? std::atan2(m01, m00) : std::atan2(-m01, m00)) * kRadToDeg;
        ez = 0;
    } else {
        // cosX is not negative, so x comes out between -90 and 90 before wrapping, and angles
        // beyond that return as an equivalent triple: Euler(100, 0, 0) reads back as (80, 180,
        // 180).
        ex = std::atan2(-m12, cosX) * kRadToDeg;
        ey = std::atan2(m02, m22) * kRadToDeg;
        ez = std::atan2(m10, m11) * kRadToDeg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        Debug::Log("Look rotation viewing vector is zero");
        return identity();
    }
    Vector3 right = Vector3::Cross(upwards, f);
    // With upwards parallel to f, or zero, there is no sideways axis to build on, so the shortest
    // turn from forward is used.
    if (right.magnitude() < Vector3::kEpsilon) return FromToRotation(Vector3::forward(), f);
    right = right.normalized();
    // The up axis is recomputed from f and right, so upwards need not be perpendicular to forward;
    // FromBasis needs an orthonormal basis.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    double fx = from.x, fy = from.y, fz = from.z, tx = to.x, ty = to.y, tz = to.z;
    double fl = std::sqrt(fx * fx + fy * fy + fz * fz), tl = std::sqrt(tx * tx + ty * ty + tz * tz);
    if (fl < Vector3::kEpsilon || tl < Vector3::kEpsilon) return identity();
    fx /= fl, fy /= fl, fz /= fl, tx /= tl, ty /= tl, tz /= tl;
    double d = fx * tx + fy * ty + fz * tz;
    // Here both the cross product and 1 + d approach zero, so the general formula below would lose
    // the axis.
    if (d < -1.0 + 1e-7) {
        // Opposite directions: half a turn about an axis perpendicular to from, taken from the
        // world axis least aligned with it.
        double ax = std::fabs(fx), ay = std::fabs(fy), az = std::fabs(fz);
        double ex = 0, ey = 0, ez = 0;
        if (ax <= ay && ax <= az)
            ex = 1;
        else if (ay <= az)
            ey = 1;
        else
            ez = 1;
        return NormalizedFromDouble({ey * fz - ez * fy, ez * fx - ex * fz, ex * fy - ey * fx, 0});
    }
    // The cross product has length sin and the last part is 1 + cos of the angle, which is the
    // half-angle quaternion up to scale. From x to y this is (0, 0, 1, 1), normalised to 90
    // degrees about z.
    return NormalizedFromDouble({fy * tz - fz * ty, fz * tx - fx * tz, fx * ty - fy * tx, 1.0 + d});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    double sign = 1;
    // A negative dot means b lies on the far side; negating its weight takes the short arc.
    if (d < 0) d = -d, sign = -1;
    double wa, wb;
    if (d > 0.9999) {
        // Nearly the same rotation: the arc is flat enough to interpolate linearly.
        wa = 1.0 - t;
        wb = t;
    } else {
        // d is at most 0.9999 here, so sinTheta cannot be zero.
        double theta = std::acos(d), sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return NormalizedFromDouble(
        {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Flips b for the short way, as in SlerpUnclamped. The straight blend is renormalised, so the
    // turning speed varies slightly with t.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return NormalizedFromDouble({a.x + (b.x - a.x) * double(t), a.y + (b.y - a.y) * double(t),
                                 a.z + (b.z - a.z) * double(t), a.w + (b.w - a.w) * double(t)});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also guards the division below. For 90 degrees apart and a limit of 30, t is 1/3; a negative
    // limit gives a negative t and turns away from the target.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float mag = std::sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so this catches only a magnitude of exactly zero.
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

std::string Quaternion::ToString() const {
    return Format("({0:F5}, {1:F5}, {2:F5}, {3:F5})", x, y, z, w);
}

}  // namespace Engine
