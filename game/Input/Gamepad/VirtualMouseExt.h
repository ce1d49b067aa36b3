#pragma once
// Warps a mouse device (the hardware one or the virtual one) and writes the same position into
// its state, so the pointer and the device agree.
#include "engine/math/Vector2.h"

namespace Engine {
class Mouse;
}

namespace Tarn::Inputs::VirtualMouseExt {

void StickMouseTo(Engine::Mouse* mouse, Engine::Vector2 position);
void StickMouseTo(Engine::Mouse* mouse, float x, float y);

}  // namespace Tarn::Inputs::VirtualMouseExt
