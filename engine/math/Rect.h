#pragma once
// Axis-aligned 2D rectangle: position (x, y) of the minimum corner plus width and height. A
// negative width or height is allowed (xMax < xMin). Equality is exact.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = {newX, newY, newWidth, newHeight};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Setting a min edge keeps the opposite edge where it is; setting a max edge keeps the position.
    constexpr void SetXMin(float value) {
        float oldMax = xMax();
        x = value;
        width = oldMax - x;
    }
    constexpr void SetYMin(float value) {
        float oldMax = yMax();
        y = value;
        height = oldMax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 p) { x = p.x, y = p.y; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(Vector2 s) { width = s.x, height = s.y; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(Vector2 c) { x = c.x - width / 2.0f, y = c.y - height / 2.0f; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr void SetMin(Vector2 v) { SetXMin(v.x), SetYMin(v.y); }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr void SetMax(Vector2 v) { SetXMax(v.x), SetYMax(v.y); }

    // Min edges are inside, max edges outside. With allowInverse a rectangle of negative size
    // contains the points between its edges too.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Contains(Vector3 p) const { return Contains(Vector2(p.x, p.y)); }
    constexpr bool Contains(Vector3 p, bool allowInverse) const {
        if (!allowInverse) return Contains(p);
        bool inX =
            (width < 0 && p.x <= xMin() && p.x > xMax()) || (width >= 0 && p.x >= xMin() && p.x < xMax());
        bool inY =
            (height < 0 && p.y <= yMin() && p.y > yMax()) || (height >= 0 && p.y >= yMin() && p.y < yMax());
        return inX && inY;
    }
    // Touching edges do not overlap. With allowInverse both rectangles are normalised first.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const {
        if (!allowInverse) return Overlaps(other);
        return OrderMinMax(*this).Overlaps(OrderMinMax(other));
    }

    // Point at normalised coordinates (0..1 across the rectangle, clamped).
    static constexpr Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
        return {Mathf::Lerp(r.x, r.xMax(), n.x), Mathf::Lerp(r.y, r.yMax(), n.y)};
    }
    // Normalised coordinates of a point, clamped to [0, 1].
    static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 p) {
        return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    // "(x:x.xx, y:y.yy, width:w.ww, height:h.hh)"
    std::string ToString() const;

private:
    static constexpr Rect OrderMinMax(Rect r) {
        if (r.xMin() > r.xMax()) {
            float t = r.xMin();
            r.SetXMin(r.xMax());
            r.SetXMax(t);
        }
        if (r.yMin() > r.yMax()) {
            float t = r.yMin();
            r.SetYMin(r.yMax());
            r.SetYMax(t);
        }
        return r;
    }
};

}  // namespace Engine
