#pragma once
// The transform of a UI object: a rectangle placed inside its parent's rectangle by anchors (a
// fraction of the parent rectangle, one corner each), a pivot (a fraction of its own rectangle),
// a size delta and an anchored position (the pivot relative to the anchor reference point).
// The local position is the pivot's place in the parent; the anchored position is read from it,
// so moving the transform by any means moves the rectangle. When a rectangle changes, its
// children keep their anchored positions and size deltas, as the engine's layout does.
#include <array>
#include <cstdint>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Final: a parent is told a rect transform by its exact type (layout asks on every move).
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v);
    // Both anchors in one change (the anchored position kept), as a slider's fill moves.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Corners of the rectangle relative to the anchors' corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The parent's rectangle in its local space; an empty one at the origin when the parent is
    // not a RectTransform (a root canvas).
    Rect parentRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Puts the anchors of one axis on a parent edge and places the rectangle at `inset` from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // A world point (or vector) in local space as hit tests see it: through each transform from
    // the root down; false when a scale on the way is zero. Cached with rect() while the
    // hierarchy and every placement stand.
    bool WorldToLocalForHit(Vector3 world, bool point, Vector3& local) const;
    // The same mapping as the local images of the world origin and axes (false: none).
    bool WorldToLocalMapping(Vector3& origin, Vector3& x, Vector3& y, Vector3& z) const;
    // Content wrote the fields directly: what was cached from them is stale.
    void OnAfterDeserialize() { NotePlacementChange(); }

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Content writes the anchors, pivot and size delta; the anchored position follows from the
    // transform's position.
    static void Reflect(TypeBuilder<RectTransform>& t);

private:
    Vector2 AnchorReference(Rect parent) const;
    // Runs `change`, then puts the anchored position back to `keep`; the children keep theirs.
    template <class F>
    void Change(Vector2 keep, F&& change);
    Rect RectIn(Rect parent) const;
    // The parent's rectangle went from `oldParent` to `newParent`: keep the anchored position.
    void ParentRectChanged(Rect oldParent, Rect newParent);
    void SetAnchoredPositionIn(Rect parent, Vector2 v);

    // rect() and the world-to-local mapping, as of a hierarchy and a placement version.
    struct Cache {
        uint64_t hierarchy = 0, placement = 0;
        Rect rect;
        uint64_t mapHierarchy = 0, mapPlacement = 0;
        bool mapValid = false;
        Vector3 origin, x, y, z;  // the local images of the world origin and axes
    };
    mutable Cache m_cache;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
};

inline const RegisterComponent<RectTransform> kRectTransformComponent;

}  // namespace Engine
