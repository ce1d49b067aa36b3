/*
 * Checks rectangles stored as a corner plus a size, where the size may be negative. Containment is
 * half-open and overlap is strict, so neighbouring rectangles neither share points nor overlap.
 * Inverted rectangles take part only when the caller passes the extra flag.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "tests/engine/math/MathPrinters.h"

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true},       {{10, 0}, false},  {{0, 5}, false}, {{9.99f, 4.99f}, true},
                          {{-0.01f, 1}, false}, {{5, 2.5f}, true}, {{10, 5}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.inside, r.Contains(c.p)) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(c.inside, r.Contains(Vector3(c.p.x, c.p.y, 99))) << "z is ignored";
    }

    // A rectangle with negative size holds nothing unless inverse rectangles are allowed.
    const Rect inverted(10, 5, -10, -5);
    EXPECT_FALSE(inverted.Contains(Vector2(5, 2)));
    EXPECT_TRUE(inverted.Contains(Vector3(5, 2, 0), true));
    EXPECT_TRUE(inverted.Contains(Vector3(10, 5, 0), true));
    EXPECT_FALSE(inverted.Contains(Vector3(0, 0, 0), true));
}

TEST(RectTest, OverlapsExcludesTouchingEdges) {
    const Rect r(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {{{10, 0, 5, 5}, false},   {{9.9f, 9.9f, 5, 5}, true}, {{2, 2, 1, 1}, true},
                          {{-5, -5, 20, 20}, true}, {{0, 10, 10, 1}, false},    {{-3, 2, 3, 1}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.overlaps, r.Overlaps(c.other)) << c.other.ToString();
        // Swapping the operands must not change the answer.
        EXPECT_EQ(c.overlaps, c.other.Overlaps(r)) << c.other.ToString();
    }
    const Rect inverted(12, 5, -4, 1);  // spans x 8..12, written from its right edge
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
}

TEST(RectTest, EdgesCentreAndNormalisedPoints) {
    // The arguments are edges, so the width is 5 - 1 = 4. The setter checks below build on each
    // other's result and must stay in this order.
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(Rect(1, 2, 4, 8), r);
    EXPECT_EQ(Vector2(3, 6), r.center());
    EXPECT_EQ(Vector2(4, 8), r.size());
    EXPECT_EQ(Vector2(5, 10), r.max());

    r.SetXMin(0);  // keeps xMax
    EXPECT_EQ(Rect(0, 2, 5, 8), r);
    r.SetYMax(4);  // keeps y
    EXPECT_EQ(Rect(0, 2, 5, 2), r);
    r.SetCenter(Vector2(0, 0));  // keeps the size
    EXPECT_EQ(Rect(-2.5f, -1, 5, 2), r);
    // SetMin keeps the max corner (2.5, 1), so the size grows to 5.5 by 3.
    r.SetMin(Vector2(-3, -2));
    EXPECT_EQ(Rect(-3, -2, 5.5f, 3), r);

    const Rect area(10, 20, 100, 50);
    EXPECT_EQ(Vector2(60, 45), Rect::NormalizedToPoint(area, Vector2(0.5f, 0.5f)));
    // Coordinates outside 0..1 are clamped first: (2, -1) becomes (1, 0).
    EXPECT_EQ(Vector2(110, 20), Rect::NormalizedToPoint(area, Vector2(2, -1)));
    // x is 25 / 100 = 0.25, and y is 70 / 50 = 1.4, clamped to 1.
    EXPECT_EQ(Vector2(0.25f, 1), Rect::PointToNormalized(area, Vector2(35, 90)));
    EXPECT_EQ("(x:10.00, y:20.00, width:100.00, height:50.00)", area.ToString());
}
