/*
 * Keeps the screen size and safe area in static state and raises the version on each accepted set,
 * even to equal values, so caches can compare it.
 */
#include "engine/ui/Screen.h"

namespace Engine {

Rect Screen::safeArea() {
    if (!s_hasSafeArea) return Rect(0, 0, static_cast<float>(s_width), static_cast<float>(s_height));
    return s_safeArea;
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) return;
    s_width = width;
    s_height = height;
    ++s_version;
}

void Screen::SetSafeArea(Rect area) {
    s_hasSafeArea = true;
    s_safeArea = area;
    ++s_version;
}

void Screen::ClearSafeArea() {
    s_hasSafeArea = false;
    ++s_version;
}

}  // namespace Engine
