#pragma once
// The trail a moving object leaves: the points it passed, in world space. Bounds only.
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class TrailRenderer : public Renderer {
public:
    const std::vector<Vector3>& positions() const { return m_positions; }
    void AddPosition(Vector3 p) { m_positions.push_back(p); }
    void Clear() { m_positions.clear(); }

    Bounds localBounds() const override { return bounds(); }
    Bounds bounds() const override {
        if (m_positions.empty()) return Bounds();
        Bounds b(m_positions.front(), Vector3::zero());
        for (const Vector3& p : m_positions) b.Encapsulate(p);
        return b;
    }

private:
    std::vector<Vector3> m_positions;
};

}  // namespace Engine
