#pragma once
// Hits the raycast-target graphics of the canvas on its object, topmost first. A graphic's
// colour plays no part: a fully transparent target still takes the hit.
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/BaseRaycaster.h"

namespace Engine {

class GraphicRaycaster : public BaseRaycaster {
public:
    using RequiredTransform = RectTransform;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    IEventCamera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    // Graphics facing away from the viewer take no hits (on by default).
    bool ignoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { m_ignoreReversedGraphics = v; }
    // The canvas on its object, looked up once per hierarchy version.
    Canvas* canvas() const;

private:
    // The canvas's graphics with their rectangles and world-to-local mappings side by side, so a
    // cast tests geometry first over one array; rebuilt when the graphics list, the hierarchy or
    // any placement changed.
    enum class Mapping : uint32_t { None, MoveOnly, General };
    // Read for every target of every cast: the offset of a mapping that only moves (no turn, no
    // scale: most UI) and the rectangle, packed.
    struct TargetHot {
        Vector3 offset;
        Rect rect;
        Mapping mapping;
    };
    struct Target {
        Graphic* graphic;
        Vector3 origin, x, y, z;  // the general mapping
    };
    void SyncTargets(const std::vector<Graphic*>& graphics);
    static bool LocalHitOf(const TargetHot& hot, const Target& t, Vector3 rayOrigin, Vector3 rayDirection);

    bool m_ignoreReversedGraphics = true;
    std::vector<TargetHot> m_hot;
    std::vector<Target> m_targets;
    const Graphic* const* m_targetsOf = nullptr;
    size_t m_targetCount = 0;
    uint64_t m_targetsHierarchy = 0, m_targetsPlacement = 0;
    std::vector<Graphic*> m_hits;  // scratch of one cast
    mutable Canvas* m_canvas = nullptr;
    mutable uint64_t m_canvasVersion = 0;
};

}  // namespace Engine
