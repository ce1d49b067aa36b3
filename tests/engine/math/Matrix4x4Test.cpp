/*
 * Checks matrix storage, composition, inversion and projection by pushing known points through the
 * matrices and comparing the results. Element access by flat index, by row and column, and by
 * named member must agree on one layout, which the first test pins down. The later tests build on
 * the convention that a matrix multiplies a column vector, so the rightmost factor acts first.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathPrinters.h"

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(1, 2, 3));
    // The flat index is row + 4 * column, so 12 to 14 hold the translation in column 3, and m31
    // (row 3, column 1) is index 7.
    EXPECT_EQ(1.0f, m[12]);
    EXPECT_EQ(2.0f, m[13]);
    EXPECT_EQ(3.0f, m(2, 3));
    EXPECT_EQ(Vector4(1, 2, 3, 1), m.GetColumn(3));
    EXPECT_EQ(Vector4(1, 0, 0, 1), m.GetRow(0));
    m.SetRow(3, Vector4(5, 6, 7, 8));
    EXPECT_EQ(6.0f, m.m31);
    EXPECT_EQ(6.0f, m[7]);
    EXPECT_EQ(Vector4(5, 6, 7, 8), m.transpose().GetColumn(3));
    EXPECT_THROW(static_cast<void>(m[16]), Engine::IndexOutOfRangeException);
    EXPECT_THROW(static_cast<void>(m(0, 4)), Engine::IndexOutOfRangeException);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    // A default-constructed matrix is not the identity; code that needs one must ask for it.
    EXPECT_FALSE(Matrix4x4().isIdentity());
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 3, 4));
    // (1, 1, 1) scales to (2, 3, 4), which a quarter turn about y takes to (4, 3, -2).
    EXPECT_EQ(Vector3(5, 5, 1), m.MultiplyPoint3x4(Vector3::one()));
    EXPECT_EQ(Vector3(5, 5, 1), m.MultiplyPoint(Vector3::one()));
    // MultiplyVector applies rotation and scale but leaves out the translation, which adds (1, 2,
    // 3) in the point results above.
    EXPECT_EQ(Vector3(4, 3, -2), m.MultiplyVector(Vector3::one()));
    // The determinant is the product of the scales, 2 * 3 * 4, as rotation and translation do not
    // change it.
    EXPECT_FLOAT_EQ(24.0f, m.determinant());

    Matrix4x4 composed = Matrix4x4::Translate(Vector3(1, 2, 3)) *
                         Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale(Vector3(2, 3, 4));
    EXPECT_EQ(m, composed);
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
    struct Case {
        Vector3 pos;
        Vector3 euler;
        Vector3 scale;
    };
    // The rows go from no transform through uniform and uneven scale to a mirroring scale of -1,
    // whose determinant is negative but still invertible.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {30, 45, 60}, {2, 2, 2}},
        {{-5, 0.5f, 10}, {-80, 190, 5}, {0.5f, 3, 1.5f}},
        {{10, -20, 30}, {0, 0, 90}, {-1, 1, 1}},
    };
    const Vector3 point(0.3f, -1.7f, 2.2f);
    for (const auto& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inv = m.inverse();
        EXPECT_EQ(Matrix4x4::identity(), m * inv) << c.pos.ToString();
        EXPECT_EQ(Matrix4x4::identity(), inv * m) << c.pos.ToString();
        EXPECT_EQ(point, inv.MultiplyPoint3x4(m.MultiplyPoint3x4(point))) << c.pos.ToString();
    }
    // A zero scale on y flattens space, so no inverse exists; the zero matrix is returned as the
    // marker for that.
    EXPECT_EQ(Matrix4x4::zero(), Matrix4x4::Scale(Vector3(1, 0, 1)).inverse());
}

TEST(Matrix4x4Test, PerspectiveMapsTheViewFrustumToMinusOneToOne) {
    const float aspect = 16.0f / 9.0f;
    Matrix4x4 p = Matrix4x4::Perspective(60, aspect, 0.3f, 1000);
    // The view looks down negative z, so the near plane is at z = -0.3 and maps to -1, and the far
    // plane maps to +1.
    EXPECT_NEAR(-1.0f, p.MultiplyPoint(Vector3(0, 0, -0.3f)).z, 1e-5f);
    EXPECT_NEAR(1.0f, p.MultiplyPoint(Vector3(0, 0, -1000)).z, 1e-4f);
    // A point on the top edge of the view at any depth lands on y = 1.
    float halfHeight = 10 * std::tan(30 * Engine::Mathf::Deg2Rad);
    Vector3 top = p.MultiplyPoint(Vector3(0, halfHeight, -10));
    EXPECT_NEAR(1.0f, top.y, 1e-5f);
    Vector3 q = p.MultiplyPoint(Vector3(1, 1, -10));
    // y is 1 / 5.7735 = 0.1732, and x is that divided by the 16:9 aspect.
    EXPECT_NEAR(0.0974279f, q.x, 1e-6f);
    EXPECT_NEAR(0.1732051f, q.y, 1e-6f);
    // The bottom row copies -z into w, and MultiplyPoint divides by w to produce perspective.
    EXPECT_EQ(-1.0f, p.m32);
    EXPECT_EQ(0.0f, p.m33);

    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
    EXPECT_EQ(Vector3(0.25f, 0.5f, -1), o.MultiplyPoint(Vector3(0.5f, 0.5f, -0.1f)));
    EXPECT_EQ(Vector3(1, -1, 1), o.MultiplyPoint(Vector3(2, -1, -100)));
}
