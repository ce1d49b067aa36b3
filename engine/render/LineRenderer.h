/*
 * Holds a line's points, widths and coordinate space, and works out its boxes from the points on
 * each call, so no cached box can go stale after a change.
 */
#pragma once
// A polyline through points (world space by default). Bounds only; nothing draws it here.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& positions() const { return m_positions; }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool v) { m_useWorldSpace = v; }
    float startWidth() const { return m_startWidth; }
    float endWidth() const { return m_endWidth; }
    void SetWidth(float start, float end) {
        m_startWidth = start;
        m_endWidth = end;
    }

    Bounds localBounds() const override { return Around(m_positions); }
    Bounds bounds() const override {
        // These points are already in world space; applying the transform as well would shift the
        // box off the line.
        if (m_useWorldSpace) return Around(m_positions);
        return TransformBounds(transform()->localToWorldMatrix(), Around(m_positions));
    }

protected:
    // Widths are not counted: points (0,0,0) and (2,4,0) give a box of size (2,4,0).
    static Bounds Around(const std::vector<Vector3>& points) {
        if (points.empty()) return Bounds();
        // Seeded with a real point, since growing a default box would keep that box's own extent
        // in the result.
        Bounds b(points.front(), Vector3::zero());
        for (const Vector3& p : points) b.Encapsulate(p);
        return b;
    }

private:
    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    float m_startWidth = 1;
    float m_endWidth = 1;
};

}  // namespace Engine
