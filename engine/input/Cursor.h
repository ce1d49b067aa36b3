#pragma once
// The system (hardware) cursor: shown or hidden. Headless there is nothing to draw, so this
// only keeps the flag the game sets, which the window reads and tests check.
namespace Engine {

class Cursor {
public:
    static bool visible();
    static void SetVisible(bool visible);
};

}  // namespace Engine
