/*
 * Turns pointer drags into signed turning amounts and builds rotations from them.
 */
#include "game/Puzzles/Common/PuzzleCommonControl.h"

#include "engine/ui/IEventCamera.h"
#include "engine/ui/events/PointerEventData.h"

namespace Tarn::Puzzles::PuzzleCommonControl {

float GetDragRotation(Engine::Vector2 screenPivot, Engine::Vector2 p, Engine::Vector2 d,
                      float dragMultipier) {
    // Only the sign of this cross product is used. With the pivot at (0, 0), the pointer at (10,
    // 0), a delta of (0, 5) and a multiplier of 1, it is -50 and the result is -5; the distance to
    // the pivot doesn't change the amount.
    float c = (screenPivot.x - p.x) * d.y - (screenPivot.y - p.y) * d.x;
    float length = d.magnitude() * dragMultipier;
    return c >= 0 ? length : -length;
}

float GetDragRotation(const Engine::PointerEventData& eventData, Engine::Vector3 pivot, float dragMultipier) {
    Engine::Vector3 screen = pivot;
    if (const Engine::IEventCamera* camera = eventData.pressEventCamera())
        screen = camera->WorldToScreenPoint(pivot);
    return GetDragRotation({screen.x, screen.y}, eventData.position, eventData.delta, dragMultipier);
}

Engine::Quaternion GetTranslatedRotation(float degree, Engine::Vector3 axis) {
    return Engine::Quaternion::AngleAxis(degree, axis);
}

}  // namespace Tarn::Puzzles::PuzzleCommonControl
