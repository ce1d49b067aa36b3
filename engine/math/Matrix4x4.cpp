/*
 * Builds, inverts and prints 4x4 matrices. Inverse and determinant share one cofactor routine that
 * works in double, and round to float only at the end. The builders fill single entries of a
 * matrix that starts as zero or identity, and that choice decides what the untouched entries hold.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/core/Format.h"

namespace Engine {

namespace {

// Inverse by cofactors in double; returns the determinant (out is left untouched when it is 0).
double InvertInto(const Matrix4x4& m, double out[16]) {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];  // column-major: a[row + 4 * col]
    double inv[16];
    // inv receives the adjugate (the transposed cofactors) in the same column-major layout as a;
    // swapping row and column here would yield the transposed inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Column 0 of the matrix times row 0 of the adjugate is the determinant, so the cofactors are
    // reused.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // A null out asks for the determinant alone.
    if (det != 0 && out)
        for (int i = 0; i < 16; ++i) out[i] = inv[i] / det;
    return det;
}

}  // namespace

float Matrix4x4::determinant() const {
    // The cast can round a tiny determinant to 0 although inverse() still works: a uniform scale
    // of 1e-16 gives about 1e-48, below the smallest float.
    return static_cast<float>(InvertInto(*this, nullptr));
}

Matrix4x4 Matrix4x4::inverse() const {
    double inv[16];
    double det = InvertInto(*this, inv);
    // Must come before inv is read, since a zero determinant leaves inv unset. An infinite or NaN
    // determinant also ends in the zero matrix.
    if (det == 0 || !std::isfinite(det)) return zero();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(inv[i]);
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    // The doubled products give the rotation matrix of a unit q; q is not normalised here. Each
    // column is then multiplied by one scale factor, which makes scaling act first. For 90 degrees
    // about z, zz and wz are 1, so the x axis lands on y.
    float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = (1 - (yy + zz)) * s.x;
    m.m10 = (xy + wz) * s.x;
    m.m20 = (xz - wy) * s.x;
    m.m01 = (xy - wz) * s.y;
    m.m11 = (1 - (xx + zz)) * s.y;
    m.m21 = (yz + wx) * s.y;
    m.m02 = (xz + wy) * s.z;
    m.m12 = (yz - wx) * s.z;
    m.m22 = (1 - (xx + yy)) * s.z;
    m.m03 = pos.x;
    m.m13 = pos.y;
    m.m23 = pos.z;
    m.m33 = 1;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    double cotangent = 1.0 / std::tan(fov * Mathf::Deg2Rad * 0.5);
    double deltaZ = double(zNear) - zFar;
    // Starts from zero because m33 must stay 0: with m32 = -1 the resulting w is then -z, the
    // divisor. With zNear 1 and zFar 3, m22 is -2 and m23 is -3, so z = -3 gives 3 / 3 = 1.
    Matrix4x4 m;
    m.m00 = static_cast<float>(cotangent / aspect);
    m.m11 = static_cast<float>(cotangent);
    m.m22 = static_cast<float>((double(zFar) + zNear) / deltaZ);
    m.m23 = static_cast<float>(2.0 * zNear * zFar / deltaZ);
    m.m32 = -1;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Identity keeps w at 1, so the projection stays affine. With left 0 and right 10, m00 is 0.2
    // and m03 is -1, which takes x = 10 to 1.
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

std::string Matrix4x4::ToString() const {
    std::string s;
    for (int r = 0; r < 4; ++r)
        s += Format("{0:F5}\t{1:F5}\t{2:F5}\t{3:F5}\n", (*this)(r, 0), (*this)(r, 1), (*this)(r, 2),
                    (*this)(r, 3));
    return s;
}

}  // namespace Engine
