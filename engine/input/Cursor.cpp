/*
 * Keeps the cursor's visibility and lock mode in two function-local statics, each of which
 * registers a hook on first use that puts it back to visible or unlocked on a world reset; the
 * setters only store the value.
 */
#include "engine/input/Cursor.h"

#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
bool& Visible() {
    static bool visible = true;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { visible = true; });
    return visible;
}
CursorLockMode& Lock() {
    static CursorLockMode mode = CursorLockMode::None;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { mode = CursorLockMode::None; });
    return mode;
}
}  // namespace

CursorLockMode Cursor::lockState() {
    return Lock();
}

void Cursor::SetLockState(CursorLockMode mode) {
    Lock() = mode;
}

bool Cursor::visible() {
    return Visible();
}

void Cursor::SetVisible(bool visible) {
    Visible() = visible;
}

}  // namespace Engine
