/*
 * Picks a screen width by the platform the game runs on, and registers the settings type with its
 * four stored widths. Both getters pass their pair of values through one switch, so they agree on
 * which platforms have a width.
 */
#include "game/Common/Resolution/ResolutionSettings.h"

#include "engine/app/Application.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Resolution {

namespace {
// With the fields' initial values, OSXPlayer gets 1920 manual and 1280 windowed, while
// WindowsPlayer gets 0, the same answer as an unlisted platform.
int32_t ForPlatform(int32_t windows, int32_t osx) {
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::WindowsPlayer:
            return windows;
        case Engine::RuntimePlatform::OSXPlayer:
            return osx;
        default:
            return 0;
    }
}
}  // namespace

int32_t ResolutionSettings::manualScreenWidth() const {
    return ForPlatform(manualScreenWidthWin, manualScreenWidthOsx);
}

int32_t ResolutionSettings::windowedScreenWidth() const {
    return ForPlatform(windowedScreenWidthWin, windowedScreenWidthOsx);
}

}  // namespace Tarn::Resolution

// Registrations declared beside their types, compiled here once.
template struct Engine::AutoRegister<Tarn::Resolution::ResolutionSettings>;

namespace Tarn::Resolution {

void ResolutionSettings::Reflect(Engine::TypeBuilder<ResolutionSettings>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("manualScreenWidthWin", &ResolutionSettings::manualScreenWidthWin);
    t.Field("manualScreenWidthOsx", &ResolutionSettings::manualScreenWidthOsx);
    t.Field("windowedScreenWidthWin", &ResolutionSettings::windowedScreenWidthWin);
    t.Field("windowedScreenWidthOsx", &ResolutionSettings::windowedScreenWidthOsx);
}

}  // namespace Tarn::Resolution
