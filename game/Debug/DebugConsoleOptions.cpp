/*
 * Publishes debug options as pairs of callbacks that read and write live game objects. Install
 * binds the callbacks to the one options instance, and the helpers above the class methods look up
 * the setting, camera, input or rotation object afresh on each call, so no pointer is kept between
 * calls. When a target is absent, a read gives false or 0 and a write is dropped. Both flow
 * options end in LoadFlow, which stores the id in the debugger setting and restarts a live Main.
 */
#include "game/Debug/DebugConsoleOptions.h"

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/gui/DebugConsole.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Debug/RuntimeDebugTool.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/GameFlow/Main.h"
#include "game/Input/InputManager.h"
#include "game/Input/Motion/MotionHandler.h"
#include "game/Input/Motion/RotateBehaviour.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/View/CameraManager.h"
#include "game/View/ViewManager.h"

namespace Tarn::DebugTools {

namespace {

// Null when there is no game setting or it holds no debugger part, so callers test the result
// before use.
Settings::DebuggerSetting* Debugger() {
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    return game ? game->Debugger.get() : nullptr;
}

// ViewManager::I() is reached only between the manager's awakening and its destruction. The result
// is also null without a camera manager or an active controller.
Controllers::CameraController* ActiveCameraController() {
    if (!ViewManager::IsAwakened() || ViewManager::IsDestroyed()) return nullptr;
    CameraManager* cameras = ViewManager::I()->camManager();
    return cameras ? cameras->activeController() : nullptr;
}

// Null before the input manager awakens and after it is destroyed; Rotation builds on this check.
Inputs::InputManager* Input() {
    return Inputs::InputManager::IsAwakened() && !Inputs::InputManager::IsDestroyed()
               ? Inputs::InputManager::I()
               : nullptr;
}

// Follows the chain from input manager to motion handler to rotation and gives null at the first
// missing link.
Inputs::Motion::RotateBehaviour* Rotation() {
    Inputs::InputManager* input = Input();
    Inputs::Motion::MotionHandler* motion = input ? input->motionHandler() : nullptr;
    return motion ? motion->RotateBehaviour() : nullptr;
}

}  // namespace

DebugConsoleOptions& DebugConsoleOptions::I() {
    // Built on the first call and kept until the process exits, which the callbacks stored by
    // Install depend on.
    static DebugConsoleOptions options;
    return options;
}

void DebugConsoleOptions::Install() {
    using Engine::DebugConsole;
    // A reference to the static instance, so the [&o] captures stay valid after Install returns.
    DebugConsoleOptions& o = I();
    DebugConsole::AddNumber(
        "Debug", "CurrentTimeScale", 0.5f, [&o] { return o.CurrentTimeScale(); },
        [&o](float v) { o.SetCurrentTimeScale(v); });
    DebugConsole::AddSwitch(
        "Debug", "ShowGameFlow", [&o] { return o.ShowGameFlow(); }, [&o](bool v) { o.SetShowGameFlow(v); });
    DebugConsole::AddAction("Debug", "TrySkip", [&o] { o.TrySkip(); });
    DebugConsole::AddAction("Debug", "ResetAchievements", [&o] { o.ResetAchievements(); });
    std::vector<std::string> flows;
    // The names follow the order of the enum entries because both callbacks below work by
    // position: index 2 is Ch3, which selects 30101. The setter indexes the entries directly, so
    // it needs an index from 0 to 9.
    for (const auto& entry : Engine::EnumInfo<SelectGameFlow>::entries) flows.emplace_back(entry.name);
    DebugConsole::AddChoice(
        "Gameflow", "TargetingGameFlow", flows,
        [&o] {
            int index = 0;
            for (const auto& entry : Engine::EnumInfo<SelectGameFlow>::entries) {
                if (entry.value == o._targetFlow) return index;
                ++index;
            }
            // Reached when _targetFlow holds a value that has no entry.
            return -1;
        },
        [&o](int index) { o.SetTargetingGameFlow(Engine::EnumInfo<SelectGameFlow>::entries[index].value); });
    DebugConsole::AddText(
        "Gameflow", "TargetGameFlowIdManual", [&o] { return o.TargetGameFlowIdManual(); },
        [&o](const std::string& v) { o.SetTargetGameFlowIdManual(v); });
    DebugConsole::AddNumber(
        "Mobile", "GyroscopeRatio", 0.1f, [&o] { return o.GyroscopeRatio(); },
        [&o](float v) { o.SetGyroscopeRatio(v); });
    DebugConsole::AddNumber(
        "Mobile", "RotationRate", 0.1f, [&o] { return o.RotationRate(); },
        [&o](float v) { o.SetRotationRate(v); });
    DebugConsole::AddSwitch(
        "Mobile", "ShowInputLock", [&o] { return o.ShowInputLock(); },
        [&o](bool v) { o.SetShowInputLock(v); });
}

float DebugConsoleOptions::CurrentTimeScale() const {
    return Engine::Time::timeScale();
}

void DebugConsoleOptions::SetCurrentTimeScale(float value) {
    // Passes the value on as given; the range kept by RuntimeDebugTool's speed steps is not
    // applied here.
    Engine::Time::SetTimeScale(value);
}

bool DebugConsoleOptions::ShowGameFlow() const {
    Settings::DebuggerSetting* debugger = Debugger();
    return debugger && debugger->IsShowGameFlowList;
}

void DebugConsoleOptions::SetShowGameFlow(bool value) {
    if (Settings::DebuggerSetting* debugger = Debugger()) debugger->IsShowGameFlowList = value;
}

void DebugConsoleOptions::TrySkip() {
    RuntimeDebugTool::TrySkip();
}

void DebugConsoleOptions::ResetAchievements() {
    Engine::Debug::LogWarning("Start to reset the game achievements");
    Mox::Achievement::AchievementManager::ResetAchievements();
}

void DebugConsoleOptions::SetTargetingGameFlow(SelectGameFlow value) {
    _targetFlow = value;
    // Ch2 becomes the text 20101, so the manual id option then shows the flow that was chosen.
    _flowId = std::to_string(static_cast<int32_t>(value));
    LoadFlow();
}

void DebugConsoleOptions::SetTargetGameFlowIdManual(const std::string& value) {
    // _targetFlow is left alone, so the choice option still shows the last flow picked there.
    _flowId = value;
    LoadFlow();
}

void DebugConsoleOptions::LoadFlow() {
    Settings::DebuggerSetting* debugger = Debugger();
    // _flowId is already set by now, so it keeps the new id even though no jump follows.
    if (!debugger) {
        Engine::Debug::LogWarning("[DebugConsoleOptions] no debugger setting to jump with");
        return;
    }
    // Must come before LoadAgain, which is handed this same setting. Without a live Main the id is
    // only stored.
    debugger->DebugGameFlowId = std::make_shared<GameFlow::GameFlowId>(std::string_view(_flowId));
    if (Main::IsAwakened() && !Main::IsDestroyed()) Main::I()->LoadAgain(*debugger);
    Engine::Debug::Log("Load flow : " + _flowId);
}

float DebugConsoleOptions::GyroscopeRatio() const {
    Controllers::CameraController* controller = ActiveCameraController();
    // A result of 0 can therefore mean that no controller is active.
    return controller ? controller->kSlerpRatio() : 0.0f;
}

void DebugConsoleOptions::SetGyroscopeRatio(float value) {
    if (Controllers::CameraController* controller = ActiveCameraController())
        controller->SetkSlerpRatio(value);
}

float DebugConsoleOptions::RotationRate() const {
    Inputs::Motion::RotateBehaviour* rotation = Rotation();
    return rotation ? rotation->Sensitivity() : 0.0f;
}

void DebugConsoleOptions::SetRotationRate(float value) {
    if (Inputs::Motion::RotateBehaviour* rotation = Rotation()) rotation->SetSensitivity(value);
}

bool DebugConsoleOptions::ShowInputLock() const {
    Inputs::InputManager* input = Input();
    return input && input->IsDebug;
}

void DebugConsoleOptions::SetShowInputLock(bool value) {
    // The option shares the input manager's own IsDebug flag and keeps no copy.
    if (Inputs::InputManager* input = Input()) input->IsDebug = value;
}

}  // namespace Tarn::DebugTools
