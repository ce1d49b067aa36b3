#include "game/UI/Cursor/CursorHoverCaster.h"

#include "engine/input/Mouse.h"
#include "game/Input/InputManager.h"

namespace Tarn::UI {

bool CursorHoverCaster::TryGetMouseHoverObject(const Engine::Mouse* mouse, Engine::GameObject*& hovered) {
    hovered = nullptr;
    Inputs::InputManager* input = Inputs::InputManager::I();
    if (!mouse || !input) return false;
    // The cast is made at the active mouse itself rather than asking the event system whether
    // its own pointer is over something: that pointer is the hardware mouse's, and the gamepad's
    // virtual mouse would never hover anything.
    m_pointerCache.position = mouse->position();
    raycastResults.clear();
    input->raycastHandler().GetEventSystemCast(m_pointerCache, raycastResults);
    for (const Engine::RaycastResult& r : raycastResults) {
        if (Engine::GameObject* go = r.gameObject.get()) {
            hovered = go;
            return true;
        }
    }
    return false;
}

}  // namespace Tarn::UI
