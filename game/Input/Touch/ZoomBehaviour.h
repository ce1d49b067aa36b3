#pragma once
// The two-finger pinch recogniser: at most once per frame compares the first two queued
// fingers' distance with the one before and raises ZoomEvent for a change of scale above the
// threshold; the last pinch finger lifting after a zoom step raises one ZoomEndEvent.
#include <cstdint>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "game/Input/DomainEvents/ZoomEndEvent.h"
#include "game/Input/DomainEvents/ZoomEvent.h"
#include "game/Input/Touch/TouchBehaviour.h"

namespace Tarn::Inputs::Touch {

class ZoomBehaviour : public TouchBehaviour {
public:
    static constexpr float ZoomThreshold = 0.0005f;

    ZoomBehaviour() { m_touchQueue.reserve(15); }
    void TouchBegan(const std::shared_ptr<Touch>& touch) override;
    void TouchMoved(const std::shared_ptr<Touch>& touch) override;
    void TouchEnded(const std::shared_ptr<Touch>& touch) override;

    ZoomEvent m_zoomEventCache;
    std::vector<std::shared_ptr<Touch>> m_touchQueue;
    uint64_t m_currentTick = 0;
    bool m_isZoom = false;
    float lastScale = 1;

    static void Reflect(Engine::TypeBuilder<ZoomBehaviour>& t);
};

}  // namespace Tarn::Inputs::Touch
