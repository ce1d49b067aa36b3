/*
 * Checks planes and rays together, since raycasting relies on both keeping unit-length directions.
 * A plane is held as a normal and a signed distance, and a point's side follows from dot(normal,
 * point) + distance.
 */
#include <gtest/gtest.h>

#include "engine/math/Plane.h"
#include "engine/math/Ray2D.h"
#include "tests/engine/math/MathPrinters.h"

using Engine::Plane;
using Engine::Ray;
using Engine::Ray2D;
using Engine::Vector2;
using Engine::Vector3;

TEST(PlaneTest, DistancesAndSides) {
    // The normal (0, 3, 0) is scaled to unit length, and distance is -dot(normal, point) = -2. The
    // point (5, 5, 5) is therefore 5 - 2 = 3 above.
    const Plane p(Vector3(0, 3, 0), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::up(), p.normal);
    EXPECT_FLOAT_EQ(-2.0f, p.distance);
    EXPECT_FLOAT_EQ(3.0f, p.GetDistanceToPoint(Vector3(5, 5, 5)));
    EXPECT_FLOAT_EQ(-2.0f, p.GetDistanceToPoint(Vector3(0, 0, 9)));
    EXPECT_TRUE(p.GetSide(Vector3(0, 3, 0)));
    // A point exactly on the plane does not count as being on the positive side.
    EXPECT_FALSE(p.GetSide(Vector3(0, 2, 0)));
    EXPECT_TRUE(p.SameSide(Vector3(0, 0, 0), Vector3(1, 1, 1)));
    EXPECT_FALSE(p.SameSide(Vector3(0, 0, 0), Vector3(1, 3, 1)));
    EXPECT_EQ(Vector3(5, 2, 5), p.ClosestPointOnPlane(Vector3(5, 5, 5)));
    EXPECT_FLOAT_EQ(-3.0f, p.flipped().GetDistanceToPoint(Vector3(5, 5, 5)));

    // Clockwise seen from above: the normal points up.
    EXPECT_EQ(Vector3::up(), Plane(Vector3::zero(), Vector3::forward(), Vector3::right()).normal);
    // A degenerate normal stays zero rather than becoming NaN.
    EXPECT_EQ(Vector3::zero(), Plane(Vector3(0, 0, 0.000001f), Vector3::one()).normal);
}

TEST(PlaneTest, Raycast) {
    const Plane ground(Vector3::up(), Vector3::zero());
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -2, 0)), enter));
    // The ray normalises its direction, so enter is a true distance of 10, not the 5 multiples of
    // (0, -2, 0).
    EXPECT_FLOAT_EQ(10.0f, enter);
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 3, 0), Vector3(0, -1, 1)), enter));
    // The slanted ray drops 1/sqrt(2) per unit travelled, so falling 3 takes 3 * sqrt(2).
    EXPECT_FLOAT_EQ(3 * std::sqrt(2.0f), enter);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 1, 0), Vector3::right()), enter));  // parallel
    // enter is written on a miss too: 0 for a parallel ray, a negative distance for a plane
    // behind. Callers must check the return value to tell these apart.
    EXPECT_EQ(0.0f, enter);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 1, 0), Vector3::up()), enter));  // plane behind
    EXPECT_FLOAT_EQ(-1.0f, enter);
}

TEST(PlaneTest, RaysKeepTheirDirectionNormalised) {
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(Vector3::forward(), ray.direction());
    EXPECT_EQ(Vector3(1, 0, 3), ray.GetPoint(3));
    ray.SetDirection(Vector3(0, -4, 0));
    // SetDirection normalises as the constructor does and keeps the origin.
    EXPECT_EQ(Vector3(1, -2, 0), ray.GetPoint(2));

    Ray2D ray2(Vector2(1, 1), Vector2(3, 4));
    // (3, 4) has length 5, giving (0.6, 0.8); five units along from (1, 1) lands on (4, 5).
    EXPECT_EQ(Vector2(0.6f, 0.8f), ray2.direction());
    EXPECT_EQ(Vector2(4, 5), ray2.GetPoint(5));
}
