/*
 * Warps a mouse device's cursor; the two-float form goes through the vector form, which ignores a
 * null mouse.
 */
#include "game/Input/Gamepad/VirtualMouseExt.h"

#include "engine/input/Input.h"
#include "engine/input/Mouse.h"

namespace Tarn::Inputs::VirtualMouseExt {

void StickMouseTo(Engine::Mouse* mouse, Engine::Vector2 position) {
    if (!mouse) return;
    mouse->WarpCursorPosition(position);
}

void StickMouseTo(Engine::Mouse* mouse, float x, float y) {
    StickMouseTo(mouse, Engine::Vector2{x, y});
}

}  // namespace Tarn::Inputs::VirtualMouseExt
