/*
 * Converts an element's world position to a screen point, through the canvas's camera when it
 * applies.
 */
#include "game/UI/Widgets/UIElementHelper.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IEventCamera.h"

namespace Tarn::UI {

Engine::Vector2 UIElementHelper::GetScreenPosition(const Engine::Transform* element,
                                                   const Engine::Canvas* canvas) {
    // A missing element gives this same point, so callers get a position in either case.
    if (!canvas || !element) return {-1000, -1000};
    Engine::Vector3 world = element->position();
    if (canvas->renderMode() != Engine::RenderMode::ScreenSpaceOverlay) {
        // A camera or world canvas without its camera draws like an overlay.
        if (Engine::IEventCamera* camera = canvas->worldCamera()) {
            Engine::Vector3 screen = camera->WorldToScreenPoint(world);
            // The depth in z is dropped.
            return {screen.x, screen.y};
        }
    }
    // On an overlay canvas world units already are screen pixels.
    return {world.x, world.y};
}

}  // namespace Tarn::UI
