#pragma once
// The main controller of the game, owned by Main: the start-up of every manager in a fixed order,
// the home screen or the straight way in-game, the chapter entry with its replay and fades, the
// flow engine's chapter changes and saves, the end of the story and the way home; the
// dispatcher of flow messages and the save replay.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/events/ListenerList.h"
#include "engine/tween/Ease.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/GameFlow/ChapterSession.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/GameFlowManager.h"
#include "game/GameFlow/GameFlowSystemDisplay.h"
#include "game/GameFlow/GameFlowType.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Panoramas/TransitionMaskColor.h"
#include "game/Talk/TalkController.h"
#include "game/Utilities/VixAudios/AudioEvent.h"

namespace Tarn::UI {
class GamepadOverlayHandler;
}
namespace Tarn::UI {
class MaskHandler;
}
namespace Tarn::Settings {
class DebuggerSetting;
}
namespace Tarn::Puzzles::Photo {
class PhotoSnapQuestController;
}
namespace Tarn::Analytics::Demo {
class TarnDemoAnalytics;
}
namespace Tarn::Languages {
struct VoiceLanguageChangedEvent;
}

namespace Tarn::Common::SDK {
class ThirdPartyPluginController;
}

namespace Tarn {

class GameFlowController {
public:
    GameFlowController();

    // ---- start-up, chapter entry and the way home
    ~GameFlowController();
    GameFlowController(const GameFlowController&) = delete;
    GameFlowController& operator=(const GameFlowController&) = delete;

    // The common start-up, run once the common UI root is loaded; then the home screen or the
    // chapter.
    void InitCommon();
    void InitGameFlow();
    Engine::Task<void> InitOutgame();
    Engine::Task<void> DisplayHome();
    // A second call while a start is running is ignored (logged): a double tap on New game
    // would otherwise reset the record and load the in-game root twice.
    void StartNewGame(Common::Chapter chapter);
    void StartGame();
    void LoadAndEnterIngame();
    void InitGame(Branchs::Branch _branch, std::shared_ptr<Common::FlowData> _data,
                  std::function<void()> _fnComplete);
    void NextFlow();
    // The flow engine's callbacks.
    void ChangeChapter(Common::Chapter _current, Common::Chapter _next,
                       const std::function<void()>& _fnChangeChapterEvent);
    // Switches to the chapter's panorama, resets the per-chapter puzzles, then continues the flow.
    Engine::Task<void> EnterChapterAsync(Common::Chapter chapter, std::function<void()> continueFlow);
    void UpdateState_EnterFlow(const GameFlow::GameFlowBase::IdPtr& _id,
                               const GameFlow::GameFlowBase::ActionPtr& _action);
    void GameOver_Demo();
    void SaveData_Ingame(const std::shared_ptr<Common::FlowData>& _data, bool _isRecord);
    // Ignored (logged) while a way home is running.
    void GoHome(std::function<void()> onFinish, bool gameOver);
    void UnloadIngame();
    void UnloadOutgame();
    void RateMeCheck();
    void InitLanguage();
    void InitAudio();
    void ReloadVoiceAssets(const Languages::VoiceLanguageChangedEvent& e);
    std::shared_ptr<Common::FlowData> GetFlowData(Branchs::Branch _mode);
    std::string GetCurrentPanorama(const Common::FlowData& _data);

    Puzzles::Photo::PhotoSnapQuestController* QuestController() const { return m_photoQuestController.get(); }
    // The debugger switches read at start-up; null before InitCommon.
    Settings::DebuggerSetting* Debugger() const { return m_debugger.get(); }
    Analytics::Demo::TarnDemoAnalytics* DemoAnalytics() const { return m_demoAnalytics.get(); }
    bool IsStartingGame() const { return m_isStartingGame; }
    bool IsGoingHome() const { return m_isGoingHome; }

    GameFlow::GameFlowManager& FlowManager() { return *m_flowManager; }
    // The flow engine of the configured branch: the one way to it (Main's goes through here).
    GameFlow::GameFlowBase* GameFlow() const { return m_flowManager->Current(); }

    // ---- the chapter session: the running work of the entered chapter
    // The session of the entered chapter; null on the home screen and after an end.
    ChapterSession* Session() const { return m_session.get(); }
    SessionRef SessionHandle() const { return m_session; }
    // Starts a new session (ending any running one) and registers the dispatcher with it.
    void BeginSession();
    // Ends the running session in this frame: the cinema stops and its player resets, the talk
    // and the transfers stop, tasks and delayed calls tied to it are cancelled, the dispatcher
    // unregisters and the engine is locked. Nothing when none runs.
    void EndSession();

    // The end of the story: chapter 10 passed, the credits, a chapter-1 record, then home with
    // the rating check.
    void GameOver();

    // ---- action dispatcher: flow messages turned into work while a chapter is entered
    // (isShow, duration, delay, easing, completion) on the lower in-game mask.
    using MaskFadeAction = std::function<void(bool, float, float, Engine::Ease, std::function<void()>)>;

    using EventPtr = std::shared_ptr<Common::ActionEvent>;
    // The bus handler of every ActionEvent while a chapter is entered.
    void OnAction(const EventPtr& _action);
    // The node's leaving changes, then the action is passed and its results fire.
    void OnActionCompleted(const EventPtr& _action);
    void UpdateStates(const EventPtr& _action);
    // A tapped interactive point: completes the open NP_Click of the key, else calls the
    // point's own fallback (when given).
    void CheckAndClickNP(const std::string& _key, const std::function<void()>& _fnActionEvent);
    bool IsCurrentFlow(GameFlow::GameFlowType _type, std::string_view _value);
    void AddEventListener();
    // The bus holds the dispatcher through this: the running session's lifetime (a dead one
    // without a session).
    const Engine::Lifetime& GetLifetime() const { return m_session ? m_session->GetLifetime() : m_noSession; }
    void RemoveEventListener();

    void OnAction_Transfer(const EventPtr& _action);
    void OnAction_NP(const EventPtr& _action);
    void OnAction_Talk(const EventPtr& _action);
    void OnAction_Flag(const EventPtr& _action);
    void OnAction_Layout(const EventPtr& _action);
    void OnAction_Puzzle(const EventPtr& _action);
    void OnAction_Cinema(const EventPtr& _action);
    void OnAction_Panorama(const EventPtr& _action);
    void OnAction_BGM(const EventPtr& _action);
    void OnAction_LetterBox(const EventPtr& _action, bool _isCinema);
    void OnAction_CameraIcon(const EventPtr& _action);
    void OnAction_ItemStorage(const EventPtr& _action);
    void OnAction_Overlay(const EventPtr& _action);

    // Started without waiting; they run over later frames and end with the controller.
    Engine::Task<void> PuzzleStart(EventPtr _action);
    Engine::Task<void> PuzzleEnd(EventPtr _action);
    Engine::Task<void> CinemaStart(EventPtr _action, std::function<void()> _fnCompleted);
    Engine::Task<void> EnterPanoramaAsync(EventPtr triggerAction, bool isWalkZoom);

    bool IsFullScreenActionNext(const GameFlow::GameFlowBase::ActionPtr& nextAction);
    bool IsFullScreenResultEventRaise(const GameFlow::GameFlowBase::ActionPtr& currentAction);
    bool IsNextPuzzle(const GameFlow::GameFlowBase::ActionPtr& current);
    MaskFadeAction GetMaskFadeAction(Panoramas::TransitionMaskColor _color);

    // (seconds, callback); Main adds its delayed call.
    Engine::ListenerList<float, const std::function<void()>&> DelayInvokeEvent;
    // Held while a cinema plays.
    Inputs::InputLock m_cinemaLock{Inputs::LockType::Click | Inputs::LockType::Drag};
    // The lock of the last Input_Lock message.
    std::optional<Inputs::InputLock> m_lockInput;
    // The action types that cover the whole screen.
    std::vector<GameFlow::GameFlowType> fullscreenActions{GameFlow::GameFlowType::Puzzle,
                                                          GameFlow::GameFlowType::Cinema};
    std::unique_ptr<TalkController> m_talk = std::make_unique<TalkController>();
    std::shared_ptr<Common::FlowData> m_flowData;
    // The gamepad hint overlay of the common UI root; null before it is loaded.
    UI::GamepadOverlayHandler* m_overlay() const;

    // ---- save replay: rebuilds flags, items, HUD switches and music from the record
    void LoadGameData(const std::shared_ptr<Common::FlowData>& _data,
                      const std::function<void()>& _fnComplete);
    void UpdateActionState(const GameFlow::GameFlowAction& _action);
    void CheckResultEvent(const std::vector<Common::ResultEvent>& _results, EventPtr& lookAtAction,
                          EventPtr& letterBoxAction, EventPtr& puzzleAction);
    static void CheckSystemDisplay(const std::vector<GameFlow::GameFlowSystemDisplay>& _list, bool& isActive);
    void HandleMusicEvents(const std::vector<std::shared_ptr<Utilities::AudioEvent>>& _events);

    // ---- debug reloads
    // A record at the node: the earlier groups of its chapter and step passed.
    static std::shared_ptr<Common::FlowData> GetDebugData(const GameFlow::GameFlowId& _id);

private:
    // ---- start-up state
    Engine::Task<void> OutgameSequence();
    Engine::Task<void> InitGameAsync(Branchs::Branch branch, std::shared_ptr<Common::FlowData> data,
                                     std::function<void()> fnComplete);
    Engine::Task<void> EnterGame(Branchs::Branch branch, std::shared_ptr<Common::FlowData> data,
                                 std::function<void()> fnComplete);
    Engine::Task<void> OnReplayCompleted(std::function<void()> fnComplete);
    Engine::Task<void> GoHomeAsync(std::function<void()> onFinish, bool gameOver);
    // The common UI root's mask and the upper in-game part's; null when not loaded.
    static UI::MaskHandler* CommonMask();
    static UI::MaskHandler* UpperMask();

    std::unique_ptr<Puzzles::Photo::PhotoSnapQuestController> m_photoQuestController;
    std::shared_ptr<Settings::DebuggerSetting> m_debugger;
    std::unique_ptr<Analytics::Demo::TarnDemoAnalytics> m_demoAnalytics;
    std::unique_ptr<Common::SDK::ThirdPartyPluginController> m_thirdPartyPluginController;
    bool m_isStartingGame = false;
    bool m_isGoingHome = false;
    // Ends the start-up routines with the controller.
    Engine::CancellationTokenSource m_startupCts;

    std::unique_ptr<GameFlow::GameFlowManager> m_flowManager;

    // The handler of one message, inside OnAction's error boundary.
    void Route(const EventPtr& _action);

    // ---- session and dispatcher state
    std::shared_ptr<ChapterSession> m_session;
    Engine::Lifetime m_noSession;
    bool m_isListening = false;
    // The running session's state, weakly (routines check it at each resume).
    std::weak_ptr<Engine::ObjState> SessionState() const;
    static bool IsAlive(const std::weak_ptr<Engine::ObjState>& life) {
        auto state = life.lock();
        return state && state->alive;
    }
    // When the managers that hold a chapter's state are reset.
    enum class ResetPoint { StartUp, ChapterEntry, WayHome };
    // Resets them from one list: at the start-up (each logged; the puzzles and points wait for
    // the chapter entry), at every chapter entry, and on the way home (what the player's game
    // set, while the chapter's scene stays for the transition).
    void InitChapterManagers(ResetPoint at);
};

}  // namespace Tarn
