/*
 * Queues touch records as they begin and measures the pinch between the two oldest still down. The
 * queue shares its records with the sender, so positions are read live at each move and nothing is
 * copied.
 */
#include "game/Input/Touch/ZoomBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/Input/InputManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UpdateManager.h"

namespace Tarn::Inputs::Touch {

using Tarn::Utilities::DomainEvents;

void ZoomBehaviour::TouchBegan(const std::shared_ptr<Touch>& touch) {
    m_touchQueue.push_back(touch);
}

void ZoomBehaviour::TouchMoved(const std::shared_ptr<Touch>&) {
    const uint64_t tick = UpdateManager::CurrentTick();
    // Two moving fingers both report a move in one tick; the first call does the work for the
    // pair.
    if (tick == m_currentTick) return;
    m_currentTick = tick;
    if (m_touchQueue.size() < 2 || Engine::Input::touchCount() < 2) return;
    const Touch& a = *m_touchQueue[0];
    const Touch& b = *m_touchQueue[1];
    const float d0 = (a.lastPosition - b.lastPosition).magnitude();
    const float d1 = (a.position - b.position).magnitude();
    // Fingers that were on the same spot would divide by zero, so the scale counts as unchanged.
    const float scale = d0 == 0 ? 1 : d1 / d0;
    float prev = lastScale;
    if (prev == 0) prev = 1;
    lastScale = scale;
    if (std::fabs(scale - 1) > ZoomThreshold) {
        // With a previous scale of 1 and a scale of 1.1, the factor is 1.1 - 1.1 / 1 = 0.1.
        m_zoomEventCache.ZoomDelta = InputManager::setting().MobileZoomSpeed * (scale - scale / prev);
        // Raised from a copy: handlers get a reference, and one that reaches back into this
        // behaviour must not change what the later ones read.
        const auto e = m_zoomEventCache;
        DomainEvents::Raise(e);
        m_isZoom = true;
    }
}

void ZoomBehaviour::TouchEnded(const std::shared_ptr<Touch>& touch) {
    if (auto it = std::find(m_touchQueue.begin(), m_touchQueue.end(), touch); it != m_touchQueue.end())
        m_touchQueue.erase(it);
    // Lifting one of two fingers ends nothing yet.
    if (!m_touchQueue.empty()) return;
    if (m_isZoom) {
        auto end = std::make_shared<ZoomEndEvent>();
        end->Touch = touch;
        DomainEvents::Raise(end);
    }
    m_isZoom = false;
}

void ZoomBehaviour::Reflect(Engine::TypeBuilder<ZoomBehaviour>&) {}

}  // namespace Tarn::Inputs::Touch
