#pragma once
// The step a dragged layout piece takes each drag event: it eases toward the pointer on its own
// rectangle's plane.
#include "engine/math/Vector3.h"

namespace Engine {
class MonoBehaviour;
class PointerEventData;
}  // namespace Engine

namespace Tarn::Puzzles {

// Moves `piece` toward where the pointer meets its rectangle; a pointer off that plane, or a
// piece without a rectangle, leaves it where it is.
void FollowPointer(Engine::MonoBehaviour& piece, const Engine::PointerEventData& eventData,
                   Engine::Vector3& velocity, float smoothTime);

}  // namespace Tarn::Puzzles
