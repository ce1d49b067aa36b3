#pragma once
// Mesh data: vertices, triangle indices and the local box around the vertices.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh : public Object {
public:
    std::string_view GetTypeName() const override { return "Mesh"; }

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    // Also recomputes the bounds, as assigning vertices does in the engine.
    void SetVertices(std::vector<Vector3> vertices) {
        m_vertices = std::move(vertices);
        RecalculateBounds();
    }
    const std::vector<int>& triangles() const { return m_triangles; }
    void SetTriangles(std::vector<int> triangles) { m_triangles = std::move(triangles); }
    Bounds bounds() const { return m_bounds; }
    void RecalculateBounds() {
        if (m_vertices.empty()) {
            m_bounds = Bounds();
            return;
        }
        m_bounds = Bounds(m_vertices.front(), Vector3::zero());
        for (const Vector3& v : m_vertices) m_bounds.Encapsulate(v);
    }

private:
    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
    Bounds m_bounds;
};

}  // namespace Engine
