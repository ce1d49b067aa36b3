/*
 * Gathers the time, build version and platform at the moment of the call, as new and replaced
 * photos are stamped with them.
 */
#include "game/Photo/PhotoMiscMeta.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/time/Clock.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::PhotographySystem {

PhotoMiscMeta PhotoMiscMeta::Now() {
    PhotoMiscMeta meta;
    // Counting from the epoch's ticks makes 1970 the zero point; the integer division below drops
    // the fraction, so 1.9 seconds after it gives "1".
    int64_t ticks = Engine::Clock::UtcNow().Ticks() - Engine::DateTime::UnixEpoch().Ticks();
    meta.timestamp = std::to_string(ticks / Engine::TimeSpan::TicksPerSecond);
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    // A null at any step of this chain leaves gameVersion empty.
    if (game && game->Debugger && game->Debugger->BuildSetting)
        meta.gameVersion = game->Debugger->BuildSetting->GetVersionText();
    meta.platform = Engine::Format("{0}", Engine::Application::platform());
    return meta;
}

}  // namespace Tarn::PhotographySystem

namespace Tarn::PhotographySystem {

void PhotoMiscMeta::Reflect(Engine::TypeBuilder<PhotoMiscMeta>& t) {
    t.Field("timestamp", &PhotoMiscMeta::timestamp);
    t.Field("gameVersion", &PhotoMiscMeta::gameVersion);
    t.Field("platform", &PhotoMiscMeta::platform);
}

}  // namespace Tarn::PhotographySystem
