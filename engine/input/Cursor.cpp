#include "engine/input/Cursor.h"

#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
bool& Visible() {
    static bool visible = true;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { visible = true; });
    return visible;
}
}  // namespace

bool Cursor::visible() {
    return Visible();
}

void Cursor::SetVisible(bool visible) {
    Visible() = visible;
}

}  // namespace Engine
