/*
 * Starts the game from the Awake of the one Main and gives other code its way to the controller
 * afterwards. Awake creates the controller, connects its requests for delayed calls and asks the
 * UI to load its common part, whose callback runs the controller's common start-up. DelayInvoke
 * and GoHome carry finish steps for their callers. The registrations at the end make Main and two
 * more components known to the engine.
 */
#include "game/GameFlow/Main.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Common/Configs/EnvironmentActiveType.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Debug/DebugConsoleOptions.h"
#include "game/GameFlow/MainSceneLoader.h"
#include "game/RemoteConfig/RemoteConfig_TARN.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/UIManager.h"

namespace Tarn {

void Main::DebugLog_Resource(const std::string& log) {
    Engine::Debug::Log("# 資源管理 => " + log);
}

void Main::Awake() {
    MonoSingleton<Main>::Awake();
    // A duplicate Main leaves before it changes application settings or creates a second
    // controller; the test of m_controller does the same for a repeated Awake.
    if (IsDuplicate() || m_controller) return;
    Engine::Debug::Log("[Main] created");
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    Engine::Application::SetTargetFrameRate(game ? game->Device.TargetFPS : 30);
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    m_controller = std::make_unique<GameFlowController>();
    // Make receives the address of this variable, not its value; being static, it keeps that
    // address after Awake returns.
    static const char kDelayInvoke = 0;
    // Connected before LoadCommon, so that InitCommon can already ask for delayed calls when the
    // load's callback runs it.
    m_controller->DelayInvokeEvent.Add(Engine::Callback<float, const std::function<void()>&>::Make(
        this, &kDelayInvoke, [this](float time, const std::function<void()>& fn) { DelayInvoke(time, fn); }));
    UI::UIManager* ui = UI::UIManager::I();
    ui->SetRemoteConfig(RemoteConfig.get());
    GameFlowController* controller = m_controller.get();
    ui->LoadCommon([controller] { controller->InitCommon(); });
    m_buildSetting = game && game->Debugger ? game->Debugger->BuildSetting : nullptr;
    DebugTools::DebugConsoleOptions::Install();
    ui->InitBugReport(m_buildSetting &&
                      m_buildSetting->GetCurrentConfig(Common::EnvironmentActiveType::BugReport));
}

void Main::DelayInvoke(float _time, const std::function<void()>& _onDelay) {
    if (_time <= 0) {
        if (_onDelay) _onDelay();
        return;
    }
    DelayInvokeAsync(_time, _onDelay).Forget();
}

// onDelay is taken by value because the coroutine goes on after DelayInvoke has returned; a
// reference to the caller's function could be dangling after the wait.
Engine::Task<void> Main::DelayInvokeAsync(float time, std::function<void()> onDelay) {
    co_await Engine::Delay(time, false);
    if (onDelay) onDelay();
}

void Main::GoHome(std::function<void()> _onFinish) {
    if (!m_controller) return;
    m_controller->GoHome(
        [onFinish = std::move(_onFinish)] {
            if (!onFinish) return;
            try {
                onFinish();
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("[Main] GoHome: the finish step failed: ") + e.what());
            } catch (...) {
                // Reached for thrown values that do not derive from std::exception and so have no
                // what() to log.
                Engine::Debug::LogError("[Main] GoHome: the finish step failed");
            }
        },
        false);
}

void Main::OnApplicationQuit() {
    Common::DeviceCacher::FinishPhotoWrites();
    ApplicationQuitting.Invoke();
}

void Main::Reflect(Engine::TypeBuilder<Main>& t) {
    t.Field("RemoteConfig", &Main::RemoteConfig);
}

namespace {
const Engine::RegisterComponent<Main> kMainComponent;
// The boot scene's loader is registered beside Main, which the linker always keeps.
const Engine::RegisterComponent<MainSceneLoader> kMainSceneLoaderComponent;
const Engine::RegisterComponent<RemoteConfig::RemoteConfig_TARN> kRemoteConfigComponent;
}  // namespace

}  // namespace Tarn
