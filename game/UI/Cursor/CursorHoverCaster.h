#pragma once
// What lies under the software cursor: one event-system raycast at the active mouse, with one
// pointer record and one result list reused every frame.
#include <vector>

#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {
class GameObject;
class Mouse;
}  // namespace Engine

namespace Tarn::UI {

class CursorHoverCaster {
public:
    // The topmost object the event system reaches at the mouse; false and null when none.
    bool TryGetMouseHoverObject(const Engine::Mouse* mouse, Engine::GameObject*& hovered);

private:
    Engine::PointerEventData m_pointerCache;
    std::vector<Engine::RaycastResult> raycastResults;
};

}  // namespace Tarn::UI
