#pragma once
// Drag-rotation maths for knobs and dials: a drag around a pivot turns by the drag's length,
// signed by the turning direction.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class PointerEventData;
}

namespace Tarn::Puzzles::PuzzleCommonControl {

// The pivot is projected with the pointer's press camera (its world x, y without one).
float GetDragRotation(const Engine::PointerEventData& eventData, Engine::Vector3 pivot, float dragMultipier);
// The same on the screen: positive when (pivot - position) x delta >= 0 (a drag along the line
// through the pivot counts as positive), zero for no movement.
float GetDragRotation(Engine::Vector2 screenPivot, Engine::Vector2 position, Engine::Vector2 delta,
                      float dragMultipier);
Engine::Quaternion GetTranslatedRotation(float degree, Engine::Vector3 axis);

}  // namespace Tarn::Puzzles::PuzzleCommonControl
