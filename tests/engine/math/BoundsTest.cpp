/*
 * Checks the axis-aligned box: containment, overlap, growth, closest points and ray hits. A box is
 * built from its centre and full size but stores half the size as extents, so the expected corners
 * are centre minus and plus extents.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "tests/engine/math/MathPrinters.h"

using Engine::Bounds;
using Engine::Ray;
using Engine::Vector3;

TEST(BoundsTest, ContainsAndIntersectsIncludeFaces) {
    const Bounds b(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3(1, 2, 3), b.extents);
    EXPECT_EQ(Vector3(-1, -2, -3), b.min());
    EXPECT_EQ(Vector3(1, 2, 3), b.max());
    struct PointCase {
        Vector3 p;
        bool inside;
    };
    // Corners count as inside; a point that is outside on one axis is outside the box.
    const PointCase points[] = {{{0, 0, 0}, true},
                                {{1, 2, 3}, true},
                                {{-1, -2, -3}, true},
                                {{1.01f, 0, 0}, false},
                                {{0, 0, -3.01f}, false}};
    for (const auto& c : points) EXPECT_EQ(c.inside, b.Contains(c.p)) << c.p.ToString();

    struct BoxCase {
        Bounds other;
        bool intersects;
    };
    // The first box spans x from 1 to 3 and b ends at 1, so they share a face. At 2.1 it starts at
    // 1.1 and misses. A box wholly inside counts as overlapping, and the last is apart on y alone,
    // which is enough.
    const BoxCase boxes[] = {{{{2, 0, 0}, {2, 2, 2}}, true},  // touching faces
                             {{{2.1f, 0, 0}, {2, 2, 2}}, false},
                             {{{0, 0, 0}, {0.5f, 0.5f, 0.5f}}, true},
                             {{{0, 10, 0}, {100, 1, 100}}, false}};
    for (const auto& c : boxes) {
        EXPECT_EQ(c.intersects, b.Intersects(c.other)) << c.other.ToString();
        EXPECT_EQ(c.intersects, c.other.Intersects(b)) << c.other.ToString();
    }
}

TEST(BoundsTest, GrowingAndClosestPoints) {
    Bounds b(Vector3(1, 1, 1), Vector3::zero());
    b.Encapsulate(Vector3(3, -1, 1));
    EXPECT_EQ(Vector3(1, -1, 1), b.min());
    EXPECT_EQ(Vector3(3, 1, 1), b.max());
    // This box spans (-1, -1, 4) to (1, 1, 6), so it moves the minimum in x and the maximum in z.
    b.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
    EXPECT_EQ(Vector3(-1, -1, 1), b.min());
    EXPECT_EQ(Vector3(3, 1, 6), b.max());
    // Expand adds to the full size, so each face moves by half: 2 shifts the minimum by 1.
    b.Expand(2);
    EXPECT_EQ(Vector3(-2, -2, 0), b.min());
    b.Expand(Vector3(0, 0, -2));
    // The size was (6, 4, 7) and a negative amount shrinks it, here to 5 in z.
    EXPECT_EQ(Vector3(6, 4, 5), b.size());
    b.SetMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(Bounds(Vector3(1, 1, 1), Vector3(2, 2, 2)), b);

    EXPECT_EQ(Vector3(1, 1.5f, 0.5f), b.ClosestPoint(Vector3(1, 1.5f, 0.5f)));
    EXPECT_EQ(Vector3(2, 0, 1), b.ClosestPoint(Vector3(5, -3, 1)));
    // From (5, -3, 1) to the closest point (2, 0, 1) is 3 in x and 3 in y: 9 + 9 = 18.
    EXPECT_FLOAT_EQ(18.0f, b.SqrDistance(Vector3(5, -3, 1)));
}

TEST(BoundsTest, IntersectRayGivesTheEntryDistance) {
    const Bounds b(Vector3(0, 0, 10), Vector3(2, 2, 2));
    float distance = -1;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero(), Vector3::forward()), distance));
    EXPECT_FLOAT_EQ(9.0f, distance);
    // The box lies behind this ray, so it is no hit.
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3::zero(), Vector3::back()), distance));
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(0, 5, 0), Vector3::forward())));
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, 10), Vector3::up()), distance));
    // A ray that starts inside enters at distance 0.
    EXPECT_EQ(0.0f, distance);
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(-5, 0, 5), Vector3(1, 0, 1)), distance));
    // The ray travels 4 in x and 4 in z to reach the edge at (-1, 0, 9). The distance is measured
    // in world units, so it is 4 times the root of 2 although the direction was given as (1, 0,
    // 1).
    EXPECT_NEAR(4 * std::sqrt(2.0f), distance, 1e-5f);
}
