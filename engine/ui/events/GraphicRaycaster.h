#pragma once
// Hits the raycast-target graphics of the canvas on its object, topmost first. A graphic's
// colour plays no part: a fully transparent target still takes the hit.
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
    Canvas* canvas() const { return GetComponent<Canvas>(); }

private:
    bool m_ignoreReversedGraphics = true;
};

}  // namespace Engine
