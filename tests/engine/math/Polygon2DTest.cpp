// Point-in-outline and nearest edge point, on a concave outline and on a placed collider.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/math/Polygon2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

using namespace Engine;

namespace {

// An L: the notch (1..2, 1..2) is outside.
const std::vector<Vector2> kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(Polygon2DTest, ContainsAndNearestEdgePointOnAConcaveOutline) {
    struct Case {
        Vector2 p;
        bool inside;
        Vector2 closest;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, true, {0.5f, 0.5f}},  // inside: the point itself
        {{2, 0.5f}, true, {2, 0.5f}},        // on an edge counts as inside
        {{1.5f, 1.5f}, false, {1.5f, 1}},    // in the notch: the nearer of the two notch edges
        {{1.5f, 1.8f}, false, {1, 1.8f}},    // nearer the notch's other side
        {{3, 3}, false, {2, 1}},             // beyond a corner: the corner
        {{-1, 1}, false, {0, 1}},            // left of the closing edge
        {{0.5f, -4}, false, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(Polygon2D::Contains(kL, c.p), c.inside);
        Vector2 got = Polygon2D::ClosestPoint(kL, c.p);
        EXPECT_NEAR(got.x, c.closest.x, 1e-5f);
        EXPECT_NEAR(got.y, c.closest.y, 1e-5f);
    }
}

TEST(Polygon2DTest, DegenerateOutlines) {
    EXPECT_FALSE(Polygon2D::Contains({}, {0, 0}));
    EXPECT_EQ(Polygon2D::ClosestPoint({}, {3, 4}), Vector2(3, 4));
    const std::vector<Vector2> one{{1, 1}};
    EXPECT_EQ(Polygon2D::ClosestPoint(one, {3, 4}), Vector2(1, 1));
    const std::vector<Vector2> two{{0, 0}, {2, 0}};
    EXPECT_FALSE(Polygon2D::Contains(two, {1, 0.5f}));
    EXPECT_EQ(Polygon2D::ClosestPoint(two, {1, 0.5f}), Vector2(1, 0));
}

// The collider answers in world space from its object's placement now, before any physics step.
TEST(Polygon2DTest, AColliderAnswersForItsPlacedOutline) {
    auto* go = GameObject::Create("Region");
    go->transform()->SetPosition({10, 0, 5});
    go->transform()->SetLocalScale({2, 2, 1});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPoints(kL);
    poly->SetOffset({-1, 0});  // the outline runs x 8..12, y 0..4
    EXPECT_TRUE(poly->ContainsPoint({9, 1}));
    EXPECT_FALSE(poly->ContainsPoint({11, 3}));
    Vector2 c = poly->ClosestPoint({11, 2.5f});
    EXPECT_NEAR(c.x, 11, 1e-4f);
    EXPECT_NEAR(c.y, 2, 1e-4f);
    EXPECT_EQ(poly->ClosestPoint({9, 1}), Vector2(9, 1));
}

}  // namespace
