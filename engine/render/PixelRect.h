/*
 * Rectangles are half-open: xMax and yMax lie one past the last pixel, so neighbours that touch
 * share none.
 */
#pragma once
// A rectangle of whole pixels: minimum corner and size.
#include <algorithm>

namespace Engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < xMax() && py < yMax(); }
    // Disjoint inputs give size zero, never negative: x spans 0..10 and 20..25 give x = 20, width
    // = max(0, 10 - 20) = 0.
    PixelRect Intersect(const PixelRect& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace Engine
