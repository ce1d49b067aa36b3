/*
 * Measures renderers by asking with dynamic_cast which kind they are and choosing a method for
 * that kind. GetTightBounds turns a sprite's vertices into world points and boxes them, and hands
 * back the renderer's own bounds for the other supported kinds. GetWorldCorners transforms a
 * sprite's local box directly, but for a mesh it searches the projected vertices, using the centre
 * from GetTightBounds as its reference point. Nothing is cached, so each call sees the current
 * transform.
 */
#include "game/Utilities/RendererExtension.h"

#include "engine/core/GameObject.h"
#include "engine/math/IndexOutOfRangeException.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderExceptions.h"
#include "engine/render/SpriteRenderer.h"

namespace Tarn::RendererExtension {

using namespace Engine;

namespace {
const char* const kNullReference = "Object reference not set to an instance of an object.";
}

namespace detail {

Bounds GetBoundByVertice(const std::vector<Vector3>& vertices, const Transform* baseTransform) {
    if (vertices.empty()) return Bounds();
    // The limits start inverted, so the first point replaces both. Without the early return above,
    // an empty list would leave these infinities in the result.
    Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
    for (const Vector3& v : vertices) {
        Vector3 w = baseTransform->TransformPoint(v);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    Bounds b;
    // Points spanning (0,0,0) to (4,2,0) give extents (2,1,0), and adding those to the low corner
    // gives the centre (2,1,0).
    b.extents = (hi - lo) / 2.0f;
    b.center = lo + b.extents;
    return b;
}

std::vector<Vector3> Vec2ArrToVec3Arr(const std::vector<Vector2>& vectors) {
    std::vector<Vector3> out;
    out.reserve(vectors.size());
    for (const Vector2& v : vectors) out.emplace_back(v.x, v.y, 0.0f);
    return out;
}

std::array<Vector3, 8> GetEightPointOfBounds(const Bounds& bounds) {
    const Vector3 c = bounds.center, e = bounds.extents;
    std::array<Vector3, 8> out;
    int k = 0;
    // The innermost loop flips z, so z changes fastest and x slowest; k follows that order through
    // the array.
    for (float sx : {1.0f, -1.0f})
        for (float sy : {1.0f, -1.0f})
            for (float sz : {1.0f, -1.0f}) out[k++] = {c.x + sx * e.x, c.y + sy * e.y, c.z + sz * e.z};
    return out;
}

}  // namespace detail

Bounds GetTightBounds(const Renderer* renderer) {
    if (const auto* sr = dynamic_cast<const SpriteRenderer*>(renderer)) {
        if (!sr->sprite()) return sr->bounds();
        auto corners = sr->sprite()->vertices();
        std::vector<Vector2> vertices(corners.begin(), corners.end());
        return detail::GetBoundByVertice(detail::Vec2ArrToVec3Arr(vertices), sr->transform());
    }
    // A null renderer fails each dynamic_cast and so reaches the throw below instead of being
    // dereferenced.
    if (dynamic_cast<const MeshRenderer*>(renderer) || dynamic_cast<const ParticleSystemRenderer*>(renderer))
        return renderer->bounds();
    throw NotImplementedException("Detect on non-support renderer");
}

std::array<Vector3, 4> GetWorldCorners(const Renderer* renderer, const Camera* respectCamera) {
    if (const auto* sr = dynamic_cast<const SpriteRenderer*>(renderer)) {
        if (!sr->sprite()) throw NullReferenceException(kNullReference);
        // This box is in the sprite's local space. Transforming its corners one by one keeps the
        // renderer's rotation, which a world box aligned to the axes would lose.
        const Bounds b = sr->sprite()->bounds();
        const Vector3 c = b.center, e = b.extents;
        const Transform* t = sr->transform();
        return {t->TransformPoint({c.x - e.x, c.y + e.y, 0}),
                t->TransformPoint({c.x + e.x, c.y + e.y, c.z + e.z}),
                t->TransformPoint({c.x + e.x, c.y - e.y, 0}),
                t->TransformPoint({c.x - e.x, c.y - e.y, c.z - e.z})};
    }
    if (const auto* mr = dynamic_cast<const MeshRenderer*>(renderer)) {
        const MeshFilter* filter = mr->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh() || !respectCamera) throw NullReferenceException(kNullReference);
        const std::vector<Vector3>& vertices = filter->sharedMesh()->vertices();
        // The search below reads screen[0] as its first candidate, so there has to be at least one
        // vertex.
        if (vertices.empty()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
        const Vector3 c = GetTightBounds(mr).center;
        const Transform* t = mr->transform();
        std::vector<Vector3> screen;
        screen.reserve(vertices.size());
        for (const Vector3& v : vertices)
            screen.push_back(respectCamera->WorldToScreenPoint(t->TransformPoint(v)));
        const Vector3 s = respectCamera->WorldToScreenPoint(c);
        // Screen x grows to the right and y upwards, so these run top-left, top-right,
        // bottom-right, bottom-left, matching the order of the result.
        const Vector2 directions[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        std::array<Vector3, 4> out;
        for (int k = 0; k < 4; ++k) {
            const Vector2 d = directions[k];
            size_t best = 0;
            // The score is the dot product of the vertex's offset from the centre with the
            // diagonal. For direction (1,1) an offset of (30,10) scores 40 and one of (25,20)
            // scores 45, so the second wins.
            float bestScore = (screen[0].x - s.x) * d.x + (screen[0].y - s.y) * d.y;
            for (size_t i = 1; i < screen.size(); ++i) {
                float score = (screen[i].x - s.x) * d.x + (screen[i].y - s.y) * d.y;
                // The strict comparison keeps the earlier vertex when scores are equal. One vertex
                // may win several directions, so the four corners need not differ.
                if (score > bestScore) {
                    bestScore = score;
                    best = i;
                }
            }
            out[k] = respectCamera->ScreenToWorldPoint({screen[best].x, screen[best].y, c.z});
        }
        return out;
    }
    throw NotSupportedException("Not support this renderer type now");
}

}  // namespace Tarn::RendererExtension
