#pragma once
// 4x4 float matrix stored column by column (m00, m10, m20, m30, m01, ...), acting on column
// vectors: M * v, and A * B applies B first. Projections follow the OpenGL clip convention: the
// camera looks down -z and depth maps to [-1, 1]. Equality is approximate, column by column.
#include <string>

#include "engine/math/IndexOutOfRangeException.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    // Default-constructed is all zeros (the engine's default value); see identity().
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

    // Column-major index 0..15.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return m00;
            case 1:
                return m10;
            case 2:
                return m20;
            case 3:
                return m30;
            case 4:
                return m01;
            case 5:
                return m11;
            case 6:
                return m21;
            case 7:
                return m31;
            case 8:
                return m02;
            case 9:
                return m12;
            case 10:
                return m22;
            case 11:
                return m32;
            case 12:
                return m03;
            case 13:
                return m13;
            case 14:
                return m23;
            case 15:
                return m33;
            default:
                throw IndexOutOfRangeException("Invalid matrix index!");
        }
    }
    constexpr float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }
    constexpr float& operator()(int row, int column) {
        if (row < 0 || row > 3 || column < 0 || column > 3)
            throw IndexOutOfRangeException("Invalid matrix index!");
        return (*this)[row + column * 4];
    }
    constexpr float operator()(int row, int column) const {
        return const_cast<Matrix4x4&>(*this)(row, column);
    }

    constexpr Vector4 GetColumn(int index) const {
        return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
    }
    constexpr Vector4 GetRow(int index) const {
        return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
    }
    constexpr void SetColumn(int index, Vector4 column) {
        for (int r = 0; r < 4; ++r) (*this)(r, index) = column[r];
    }
    constexpr void SetRow(int index, Vector4 row) {
        for (int c = 0; c < 4; ++c) (*this)(index, c) = row[c];
    }

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
                r(row, col) = sum;
            }
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
               a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
    }

    // Full projective transform: divides by the resulting w.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
        float invW = 1.0f / r.w;
        return {r.x * invW, r.y * invW, r.z * invW};
    }
    // Affine transform (the bottom row is ignored); the fast path for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    // Direction transform: rotation and scale only.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    float determinant() const;
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }
    // A singular matrix has no inverse and gives the zero matrix.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    bool isIdentity() const { return *this == identity(); }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s);
    void SetTRS(Vector3 pos, Quaternion q, Vector3 s) { *this = TRS(pos, q, s); }
    static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
    // fov is the vertical field of view in degrees; view-space z = -zNear maps to depth -1 and
    // z = -zFar to +1.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // One line per row, entries tab-separated with five decimals.
    std::string ToString() const;
};

}  // namespace Engine
