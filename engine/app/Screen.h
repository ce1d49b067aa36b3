#pragma once
// The screen's size in pixels, settable by the front end and by tests.
namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
};

}  // namespace Engine
