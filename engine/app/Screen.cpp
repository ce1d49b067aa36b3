/*
 * Holds one screen size for the whole process, 1920 by 1080 until SetResolution replaces both
 * numbers, which are stored as given.
 */
#include "engine/app/Screen.h"

namespace Engine {
namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
};
ScreenState& S() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetResolution(int width, int height) {
    S().width = width;
    S().height = height;
}

}  // namespace Engine
