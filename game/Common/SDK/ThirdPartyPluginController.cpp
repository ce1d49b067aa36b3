/*
 * Starts the platform's SDK hooks and finds an achievement back end among them. The hook list is
 * shared by the whole process, and a default-made controller copies it, so the hooks must be set
 * before that controller is built.
 */
#include "game/Common/SDK/ThirdPartyPluginController.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/loop/WorldReset.h"
#include "game/Achievement/DummyAchievementUnlocker.h"

namespace Tarn::Common::SDK {

namespace {
std::vector<std::shared_ptr<IThirdPaty>>& Platform() {
    static std::vector<std::shared_ptr<IThirdPaty>> sdks;
    // A function static, so the reset callback is registered once, on the first access.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { sdks.clear(); });
    return sdks;
}
}  // namespace

void ThirdPartyPluginController::SetPlatformSDKs(std::vector<std::shared_ptr<IThirdPaty>> sdks) {
    Platform() = std::move(sdks);
}

const std::vector<std::shared_ptr<IThirdPaty>>& ThirdPartyPluginController::PlatformSDKs() {
    return Platform();
}

bool ThirdPartyPluginController::InitSDKs() {
    if (m_Initialized) return true;
    // Set before the hooks run, so a failed start is not tried again.
    m_Initialized = true;
    bool all = true;
    for (const auto& sdk : m_SDKs) {
        if (!sdk) continue;
        bool ok = false;
        try {
            ok = sdk->Init();
        } catch (const std::exception& e) {
            // A hook's fault must not end the start-up it runs in.
            Engine::Debug::LogError(std::string("[ThirdPartyPlugin] an SDK failed to start: ") + e.what());
        }
        // Init has already run here, so an earlier failure cannot skip a later hook.
        all = ok && all;
    }
    return all;
}

std::shared_ptr<Mox::Achievement::IAchievementUnlocker> ThirdPartyPluginController::GetAchievementUnlocker(
    const Mox::Achievement::AchievementSetting* setting) {
    for (const auto& sdk : m_SDKs)
        if (sdk)
            if (auto unlocker = sdk->GetAchievementUnlocker(setting)) return unlocker;
    return std::make_shared<Mox::Achievement::DummyAchievementUnlocker>(setting);
}

}  // namespace Tarn::Common::SDK
