#pragma once
// What lies under a touch: the UI event system's raycast over every raycaster (UI graphics and
// the cameras' physics raycasters), topmost first, filtered by layer.
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "game/Input/Touch/Touch.h"

namespace Engine {
class EventSystem;
}

namespace Tarn::Inputs {

class TarnRaycastHandler {
public:
    static constexpr int kAllLayer = -1;

    // The current event system; when there is none, a new object "EventSystem" with an event
    // system and a standalone input module, and its event system.
    Engine::EventSystem* eventSystem();

    Engine::RaycastResult GetCastResult(const Touch::Touch& touch) { return GetCastResult(touch, kAllLayer); }
    Engine::RaycastResult GetCastResult(const Touch::Touch& touch, int mask);
    // Every UI raycast result for the pointer, appended in the event system's order.
    void GetEventSystemCast(const Engine::PointerEventData& pointerData,
                            std::vector<Engine::RaycastResult>& results);
    // The first result whose object exists and whose layer is in the mask; an empty result
    // when none qualifies.
    static Engine::RaycastResult FilterFirstRaycastResult(const std::vector<Engine::RaycastResult>& results,
                                                          int mask);
    bool GetPhysicsCastResult(const Engine::Ray& ray, Engine::RaycastHit& hit);
    bool CheckIfMasked(const Engine::GameObject* gameObject, int mask) const;

    // The pointer data of the last cast (its current raycast is the result).
    const Engine::PointerEventData& lastPointerData() const { return m_pointerData; }

private:
    Engine::PointerEventData m_pointerData;
    std::vector<Engine::RaycastResult> m_results;  // reused between casts
    std::vector<Engine::RaycastResult> m_found;    // likewise, for GetEventSystemCast
};

}  // namespace Tarn::Inputs
