#pragma once
// The device screen as the UI sees it: size in pixels, density and the safe area. Everything is
// settable so tests and the front end can stand in for a device.
#include <cstdint>

#include "engine/loop/WorldReset.h"
#include "engine/math/Rect.h"

namespace Engine {

// Screen sleep time-outs besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi() { return s_dpi; }
    // The part of the screen free of notches and rounded corners, in pixels from the bottom-left.
    // The whole screen unless a safe area was set.
    static Rect safeArea();
    static ScreenOrientation orientation() { return s_orientation; }

    // Non-positive sizes are refused (the old size stays).
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi) { s_dpi = dpi; }
    static void SetSafeArea(Rect area);
    // Back to the whole screen.
    static void ClearSafeArea();
    static void SetOrientation(ScreenOrientation o) { s_orientation = o; }
    // Seconds without input before the screen dims, or a SleepTimeout value.
    static int sleepTimeout() { return s_sleepTimeout; }
    static void SetSleepTimeout(int timeout) { s_sleepTimeout = timeout; }
    // Changes whenever the size or the safe area changes.
    static uint64_t Version() { return s_version; }

private:
    static inline int s_width = 1920;
    static inline int s_height = 1080;
    static inline float s_dpi = 160.0f;
    static inline bool s_hasSafeArea = false;
    static inline Rect s_safeArea;
    static inline ScreenOrientation s_orientation = ScreenOrientation::LandscapeLeft;
    static inline uint64_t s_version = 1;
    static inline int s_sleepTimeout = SleepTimeout::SystemSetting;
    // The version keeps counting so that caches made before a reset see a change.
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_width = 1920;
        s_height = 1080;
        s_dpi = 160.0f;
        s_hasSafeArea = false;
        s_safeArea = Rect();
        s_orientation = ScreenOrientation::LandscapeLeft;
        s_sleepTimeout = SleepTimeout::SystemSetting;
        ++s_version;
    });
};

}  // namespace Engine
