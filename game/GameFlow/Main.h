#pragma once
// The game's entry component, the one Main of the process. Its creation starts the game: frame
// rate, screen awake, the main controller, the common UI root and then the controller's common
// start-up. Other code reaches the flow engine through Gameflow.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/gui/GUI.h"
#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/GameFlow/GameFlowController.h"

namespace Tarn::Settings {
class DebuggerSetting;
}
namespace Tarn::Common {
class BuildSetting;
}
namespace Tarn::RemoteConfig {
class RemoteConfig_TARN;
}

namespace Tarn {

class Main : public Basalt::MonoSingleton<Main> {
public:
    // "# 資源管理 => " + log at information level; always on.
    static void DebugLog_Resource(const std::string& log);

    void Awake() override;
    static void Reflect(Engine::TypeBuilder<Main>& t);

    // ---- start-up
    // The remote version check the out-game root starts (set in the scene).
    Engine::Ref<RemoteConfig::RemoteConfig_TARN> RemoteConfig;
    // A time of 0 or less calls at once; otherwise after that many seconds of game time (ends
    // with Main).
    void DelayInvoke(float _time, const std::function<void()>& _onDelay);
    // Home from the in-game menu; an exception of onFinish is logged, not passed on.
    void GoHome(std::function<void()> _onFinish);
    std::shared_ptr<Common::BuildSetting> BuildSetting() const { return m_buildSetting; }
    Puzzles::Photo::PhotoSnapQuestController* photoQuestController() const {
        return m_controller ? m_controller->QuestController() : nullptr;
    }

    GameFlowController* Controller() const { return m_controller.get(); }
    // The controller's flow engine; null before the creation hook ran.
    GameFlow::GameFlowBase* Gameflow() const { return m_controller ? m_controller->GameFlow() : nullptr; }

    // ---- flow debug overlay and debug reloads
    // The next free line of the overlay; 0 at the start of each pass.
    int32_t pointer = 0;

    // The overlay pass is a GUI drawer while Main is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // The application's quit, told to whoever listens while Main lives (the exit analytics).
    // The photos taken last are still being written: they are finished and listed first.
    void OnApplicationQuit() override;
    Engine::ListenerList<> ApplicationQuitting;
    void OnGUI();
    void DrawGameFlowDebug();
    // The flow block for one engine, from line _pointer on.
    static void DrawGameFlowDebug(GameFlow::GameFlowBase* _gameflow, int32_t& _pointer);
    void DrawRaycastTarget();
    void DrawBackTarget();
    void DrawGamepadDebug();

    static std::string FormatMessage(GameFlow::GameFlowBase& _gameflow,
                                     const GameFlow::GameFlowBase::IdPtr& _id);
    static std::string FormatMessage(const GameFlow::GameFlowBase::ActionPtr& _action);
    static std::vector<std::string> GetDebugMsg_Flow(GameFlow::GameFlowBase& _gameflow);
    static std::vector<std::string> GetDebugMsg_Step(GameFlow::GameFlowBase& _gameflow);
    // The node being entered and the action that follows it ("＃目前進行：…", "完成後觸發 => …" or
    // an empty line), as the overlay's flow block opens.
    static std::vector<std::string> GetDebugMsg_Entering(GameFlow::GameFlowBase& _gameflow);
    // The step lines, then the open-node lines (for the bug report).
    std::string GetFlowMsgString() const;
    static std::vector<std::string> GetBackStacks();
    static std::string GetGamepadDebugStr();

    static Engine::GUIStyle GetGUIStyle(int fontSize, Engine::Color color);
    static void AddDebugMsg(const std::vector<std::string>& _lines, int32_t& _pointer,
                            const Engine::GUIStyle& _style);

    void LoadAgain(Settings::DebuggerSetting& setting);
    void TriggerDebugGameStart(Settings::DebuggerSetting& setting);

private:
    Engine::Task<void> DelayInvokeAsync(float time, std::function<void()> onDelay);
    std::shared_ptr<Common::BuildSetting> m_buildSetting;
    std::unique_ptr<GameFlowController> m_controller;
};

}  // namespace Tarn
