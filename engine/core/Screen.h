#pragma once
// The screen as the game sees it: its size in pixels and its density. Headless, so a test or the
// front end sets the resolution; the render pipeline sizes its screen buffer from it.
namespace Engine {

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi() { return s_dpi; }
    // Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height) {
        s_width = width < 1 ? 1 : width;
        s_height = height < 1 ? 1 : height;
        ++s_version;
    }
    static void SetDpi(float dpi) { s_dpi = dpi; }
    // Changes with every SetResolution, so size-dependent buffers know when to follow.
    static int version() { return s_version; }

private:
    static inline int s_width = 1280;
    static inline int s_height = 720;
    static inline float s_dpi = 96.0f;
    static inline int s_version = 0;
};

}  // namespace Engine
