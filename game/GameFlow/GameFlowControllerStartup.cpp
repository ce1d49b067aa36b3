// The start-up half of GameFlowController: the common start-up, the home screen, entering a
// chapter with its replay and fades, the flow engine's callbacks, the end of the story and the
// way home. Each step logs one "[Start-up] ..." line so a run (and a test) can follow the order.
#include <exception>

#include "audio/VibrationManager.h"
#include "audio/VixAudioManager.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Common/SDK/ThirdPartyPluginController.h"
#include "game/Analytics/Demo/TarnDemoAnalytics.h"
#include "game/Analytics/PublisherHooks.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/DeviceCacher/GameTimeManager.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Common/GameEvent/OutgameInitEvent.h"
#include "game/Common/Resolution/ScreenModeSwitcher.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/MainScene.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/Items/ItemRepository.h"
#include "game/Languages/LanguageManager.h"
#include "game/Languages/TarnLangVoiceMapper.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/Layout/LayoutManager.h"
#include "game/NPs/NPManager.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Panoramas/PanoramaScene.h"
#include "game/Photo/PhotoManager.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkManager.h"
#include "game/Transfer/TransferManager.h"
#include "game/Transitions/TransitionHandler.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Ingame/CameraIconHandler.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn {

using Utilities::DomainEvents;

namespace {
void Step(const std::string& what) {
    Engine::Debug::Log("[Start-up] " + what);
}
// The result can be null, so each caller tests it before reading Audio or Achievement from it.
Branchs::BranchInfo* Branch() {
    return Settings::SettingManager::TryBranch();
}
// The white of the chapter-entry mask once it has faded out.
constexpr Engine::Color COLOR_WHITE_ALPHA_0{1, 1, 1, 0};
}  // namespace

// Null when the common UI is absent or has no mask, so callers test a single pointer. The pointer
// is borrowed from the UI; look it up again after an await instead of keeping it.
UI::MaskHandler* GameFlowController::CommonMask() {
    UI::CommonUI* common = UI::UIManager::I()->CommonUI();
    return common ? common->Mask.get() : nullptr;
}

UI::MaskHandler* GameFlowController::UpperMask() {
    UI::IngameUI_Upper* upper = UI::UIManager::I()->Ingame_Upper();
    return upper ? upper->Mask.get() : nullptr;
}

// ---- the common start-up

void GameFlowController::InitCommon() {
    // The steps depend on their order: the device cache comes before everything that reads a save
    // or a stored language, the flow before any load that enters it, and the language before the
    // audio. A standard exception ends the start-up at the step that threw; it is logged and the
    // later steps do not run.
    try {
        Settings::GameSetting* game = Settings::SettingManager::I()->Game();
        m_debugger = game ? game->Debugger : nullptr;
        if (!m_debugger) {
            Engine::Debug::LogError("[Start-up] the game settings have no debugger settings");
            // With default settings in place, the rest of the start-up can dereference m_debugger
            // without a test.
            m_debugger = std::make_shared<Settings::DebuggerSetting>();
        }
        Settings::DebuggerSetting& debugger = *m_debugger;
        // The shared settings object is overwritten in place, so later readers such as
        // OutgameSequence see the forced values too. Forcing saving on also rules out the debug
        // start further down, which needs it off.
        if (!Engine::Application::isDebugBuild()) {
            debugger.IsShowLogo = debugger.IsShowMenu = debugger.IsRecordPlayerData = true;
            Step("release build: logo, menu and saving on");
        }
        const Common::BuildEnvironment environment =
            debugger.BuildSetting ? debugger.BuildSetting->Environment : Common::BuildEnvironment::Develop;
        Step(Engine::Format("DeviceCacher.Init({0}, {1}, {2})", debugger.Mode, environment,
                            debugger.IsRecordPlayerData ? "saving" : "not saving"));
        Common::DeviceCacher::Init(debugger.Mode, environment, debugger.IsRecordPlayerData);
        // A debug start needs saving off and a node id other than 0. The data is set before
        // InitGameFlow, because GetFlowData there picks up whatever record the cache then holds.
        if (!debugger.IsRecordPlayerData && debugger.DebugGameFlowId && debugger.DebugGameFlowId->Id != 0) {
            Step(Engine::Format("debug start at {0}", debugger.DebugGameFlowId->Id));
            Common::DeviceCacher::SetFlowData(debugger.Mode, GetDebugData(*debugger.DebugGameFlowId));
        }
        InitGameFlow();
        Step("InputManager.Init");
        if (Inputs::InputManager* input = Inputs::InputManager::I())
            input->Init(Common::DeviceCacher::IsMotion());
        Step("ViewManager.Init");
        if (ViewManager* views = ViewManager::I()) views->Init(std::make_shared<TransitionHandler>());
        Step("ScreenModeSwitcher.Init");
        Resolution::ScreenModeSwitcher::I()->Init();
        InitLanguage();
        InitAudio();
        Step("VibrationManager.Init");
        Vix::VibrationManager::I()->Init();
        InitChapterManagers(ResetPoint::StartUp);
        Step("PhotoManager.Init");
        PhotoManager::I()->Init();
        Step("TarnDemoAnalytics");
        m_demoAnalytics = std::make_unique<Analytics::Demo::TarnDemoAnalytics>();
        Step("InitSDKs");
        m_thirdPartyPluginController->InitSDKs();
        Step("AchievementManager.Init");
        Branchs::BranchInfo* branch = Branch();
        auto achievements = branch ? branch->Achievement : nullptr;
        Mox::Achievement::AchievementManager::I()->Init(
            achievements, m_thirdPartyPluginController->GetAchievementUnlocker(achievements.get()));
        Step("BackManager.ReInit");
        Inputs::BackManager::I()->ReInit();

        // There are three ways on. A run that did not begin in Main enters the game directly, and
        // so does one with the menu switched off; with the menu on, the out-game root is loaded
        // and the player starts from the home screen. All of them use the m_flowData that
        // InitGameFlow set.
        if (!MainScene::IsRunningbyMain()) {
            LoadAndEnterIngame();
            Engine::Debug::Log("不是從Main進入，不會觸發正式流程喔！");
            NPManager::I()->SetChapter(m_flowData ? m_flowData->Chapter() : Common::Chapter::Ch1);
        } else if (debugger.IsShowMenu) {
            Step("LoadOutgame");
            UI::UIManager::I()->LoadOutgame([this] { OutgameSequence().Forget(); });
        } else {
            LoadAndEnterIngame();
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[Start-up] InitCommon stopped: ") + e.what());
    }
}

void GameFlowController::InitGameFlow() {
    Step("InitGameFlow");
    const Branchs::Branch mode = m_debugger ? m_debugger->Mode : m_flowManager->Mode;
    std::shared_ptr<Common::FlowData> data = GetFlowData(mode);
    m_flowManager->Init(mode, data);
    // The flow engine reports back through these four handlers: a finished chapter, an entered
    // step, the end of the game and a record to save. They are bound to this controller, so it has
    // to exist whenever the flow runs.
    m_flowManager->RegisterEvent(
        mode, GameFlow::GameFlowBase::ChangeChapterHandler::Bind<&GameFlowController::ChangeChapter>(this),
        GameFlow::GameFlowBase::EnterFlowHandler::Bind<&GameFlowController::UpdateState_EnterFlow>(this),
        GameFlow::GameFlowBase::GameOverHandler::Bind<&GameFlowController::GameOver_Demo>(this),
        GameFlow::GameFlowBase::SaveDataHandler::Bind<&GameFlowController::SaveData_Ingame>(this));
    m_flowData = data;
}

// Returns the stored record only if its node exists in the current flow graph. If a save names
// node 30201 and the graph has no such node, the save is kept aside unless it counts as a new
// game, and a fresh record takes its place. A missing record takes the same path and is logged as
// id 0.
std::shared_ptr<Common::FlowData> GameFlowController::GetFlowData(Branchs::Branch _mode) {
    std::shared_ptr<Common::FlowData> stored = Common::DeviceCacher::GetBranchData(_mode)->FlowData;
    GameFlow::GameFlowBase* flow = m_flowManager->Current();
    if (stored && stored->RecordId && flow && flow->GetInfo(stored->RecordId)) return stored;
    Engine::Debug::LogWarning(
        Engine::Format("Not Find GamFlowId = {0}", stored && stored->RecordId ? stored->RecordId->Id : 0));
    // A save of other content: kept aside, as a damaged one is, before a new game replaces it.
    if (stored && stored->RecordId && !stored->IsNewGame())
        Common::DeviceCacher::KeepFlowDataAside(
            _mode,
            Engine::Format("names the flow node {0}, which the flow graph lacks", stored->RecordId->Id));
    Common::DeviceCacher::SetFlowData(_mode, std::make_shared<Common::FlowData>());
    // Read back from the cache so that the caller works on the record the cache holds now.
    return Common::DeviceCacher::GetBranchData(_mode)->FlowData;
}

// An empty stored language means none has been chosen yet, so the system language decides.
// InitAudio must come after this, as it asks the language manager for the voice language.
void GameFlowController::InitLanguage() {
    const std::string& stored = Common::DeviceCacher::Language();
    Step("InitLanguage(" + (stored.empty() ? Engine::Application::systemLanguage() : stored) + ")");
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    if (stored.empty())
        languages->ChangeLanguageBySystem(Engine::Application::systemLanguage());
    else
        languages->ChangeStoredLanguage(stored);
}

void GameFlowController::InitAudio() {
    Branchs::BranchInfo* branch = Branch();
    const std::string voice = Languages::LanguageManager::I()->VoiceLanguage();
    Step("InitAudio(" + voice + ")");
    // Static because its address is handed to the audio manager, and the pointer must stay valid
    // after this method returns.
    static const Languages::TarnLangVoiceMapper mapper;
    Vix::VixAudioManager::I()->Init(branch ? branch->Audio : nullptr, voice, &mapper);
    // Removing the handler first keeps a repeated InitAudio from registering it twice.
    DomainEvents::Unregister<&GameFlowController::ReloadVoiceAssets>(this);
    DomainEvents::Register<&GameFlowController::ReloadVoiceAssets>(this);
}

void GameFlowController::ReloadVoiceAssets(const Languages::VoiceLanguageChangedEvent& e) {
    Branchs::BranchInfo* branch = Branch();
    Vix::VixAudioManager::I()->LoadVoiceAsset(branch ? branch->Audio : nullptr, e.language);
}

// ---- the home screen

Engine::Task<void> GameFlowController::OutgameSequence() {
    // The token is copied before the first await, so a resumed coroutine never has to reach
    // through the controller for it. The order is fixed: the out-game root is initialised, then
    // the optional opening plays, then the home screen enters. The gamepad overlay stays hidden
    // until the last of them is done.
    const Engine::CancellationToken token = m_startupCts.Token();
    if (UI::GamepadOverlayHandler* overlay = m_overlay()) overlay->IsHideByTransition = true;
    co_await InitOutgame().WaitAsync(token);
    if (m_debugger && m_debugger->IsShowLogo) {
        if (UI::CommonUI* common = UI::UIManager::I()->CommonUI())
            co_await common->ShowOpening().WaitAsync(token);
    }
    co_await DisplayHome().WaitAsync(token);
    if (UI::GamepadOverlayHandler* overlay = m_overlay()) overlay->IsHideByTransition = false;
}

Engine::Task<void> GameFlowController::InitOutgame() {
    Step("InitOutgame");
    // Holds the flow still while the home screen is up. NextFlow takes the lock off again once a
    // game has been entered.
    m_flowManager->SetLock(true);
    UI::UIManager* ui = UI::UIManager::I();
    if (UI::OutgameUI* outgame = ui->Outgame()) {
        // The two callbacks are the ways out of the home screen. The first replaces the record
        // with a new one for the given chapter; the second starts from m_flowData as it stands.
        co_await outgame->Init(
            m_flowData, [this](Common::Chapter chapter) { StartNewGame(chapter); }, [this] { StartGame(); });
    } else {
        Engine::Debug::LogWarning("[Start-up] no out-game root to initialise");
    }
    DomainEvents::Raise(Common::OutgameInitEvent{});
    ui->SetCurrent(UI::UIType::Outgame);
}

Engine::Task<void> GameFlowController::DisplayHome() {
    Step("DisplayHome");
    UI::OutgameUI* outgame = UI::UIManager::I()->Outgame();
    UI::HomeController* home = outgame ? outgame->Home() : nullptr;
    if (home) co_await home->PerformEnterWithPreScreen();
    Step("home screen shown");
}

// ---- entering the game

void GameFlowController::StartNewGame(Common::Chapter chapter) {
    // Tested here as well as in StartGame, because this method changes the record before it gets
    // there. Without the test, a second request during a running start would replace m_flowData
    // and reset the game time under the first one.
    if (m_isStartingGame) {
        Engine::Debug::Log("[Start-up] StartNewGame ignored: a start is already running");
        return;
    }
    Step(Engine::Format("StartNewGame({0})", chapter));
    m_flowData = std::make_shared<Common::FlowData>(chapter);
    // The new record is in both m_flowData and the cache before StartGame, which enters whatever
    // m_flowData holds.
    Common::DeviceCacher::SetFlowData(m_flowManager->Mode, m_flowData);
    Common::DeviceCacher::ResetGameTime(m_flowManager->Mode);
    StartGame();
}

void GameFlowController::StartGame() {
    if (m_isStartingGame) {
        Engine::Debug::Log("[Start-up] StartGame ignored: a start is already running");
        return;
    }
    // The flag stays up across the whole asynchronous entry. It comes down when the entry
    // completes, when the in-game root did not load, or in InitGameAsync when the entry fails with
    // anything but a cancellation.
    m_isStartingGame = true;
    Step("StartGame");
    UI::UIManager* ui = UI::UIManager::I();
    if (UI::CommonUI* common = ui->CommonUI()) common->EnableLoading();
    // The callback shares ownership of this flag, so it can write to it even after StartGame has
    // returned. The test after LoadIngame reads it at once and therefore relies on the callback
    // running inside that call.
    auto loaded = std::make_shared<bool>(false);
    ui->LoadIngame([this, loaded] {
        *loaded = true;
        // The home screen is unloaded only once the in-game root is there, so a load that fails
        // leaves the player with a screen to try again from.
        UnloadOutgame();
        InitGame(m_flowManager->Mode, m_flowData, [this] {
            // The flag and the loading display are cleared before the flow moves, so the first
            // step already runs in a game that counts as started.
            m_isStartingGame = false;
            if (UI::CommonUI* common = UI::UIManager::I()->CommonUI()) common->DisableLoading();
            NextFlow();
        });
    });
    if (!*loaded) {
        // Nothing was loaded (already there, or the load failed): the start cannot go on, and
        // must not keep the next one out.
        Engine::Debug::LogWarning("[Start-up] StartGame: the in-game root did not load");
        m_isStartingGame = false;
    }
}

// The entry without a home screen. Unlike StartGame it has no start flag, no loading display and
// no out-game root to unload; it only hides the gamepad overlay until the entry completes.
void GameFlowController::LoadAndEnterIngame() {
    Step("LoadAndEnterIngame");
    if (UI::GamepadOverlayHandler* overlay = m_overlay()) overlay->IsHideByTransition = true;
    UI::UIManager::I()->LoadIngame([this] {
        InitGame(m_flowManager->Mode, m_flowData, [this] {
            if (UI::GamepadOverlayHandler* overlay = m_overlay()) overlay->IsHideByTransition = false;
            NextFlow();
        });
    });
}

void GameFlowController::NextFlow() {
    Step("NextFlow");
    // The lock set by InitOutgame or EndSession has to come off first, or the flow could not
    // advance.
    m_flowManager->SetLock(false);
    m_flowManager->NextFlow(0);
}

void GameFlowController::InitGame(Branchs::Branch _branch, std::shared_ptr<Common::FlowData> _data,
                                  std::function<void()> _fnComplete) {
    Step(Engine::Format("InitGame({0})", _data ? _data->RecordId->Id : 0));
    Datatable::DatatableManager::I()->Init(true);
    // The lambda holds its own copies of the record and the completion callback, so both live
    // until the in-game UI calls back. The entry is then detached, and its result is passed on
    // only through _fnComplete.
    UI::UIManager::I()->InitIngame(
        [this, _branch, _data, _fnComplete] { InitGameAsync(_branch, _data, _fnComplete).Forget(); });
}

// Wraps EnterGame so that a failed entry releases the start flag. A cancellation is kept apart,
// because then even writing that flag would touch a destroyed controller.
Engine::Task<void> GameFlowController::InitGameAsync(Branchs::Branch branch,
                                                     std::shared_ptr<Common::FlowData> data,
                                                     std::function<void()> fnComplete) {
    try {
        co_await EnterGame(branch, std::move(data), std::move(fnComplete));
    } catch (const Engine::OperationCanceledException&) {
        throw;  // the controller is gone: touch nothing of it
    } catch (...) {
        m_isStartingGame = false;  // a failed entry must not keep the next start out
        throw;
    }
}

Engine::Task<void> GameFlowController::EnterGame(Branchs::Branch branch,
                                                 std::shared_ptr<Common::FlowData> data,
                                                 std::function<void()> fnComplete) {
    const Engine::CancellationToken token = m_startupCts.Token();
    // Ends the session of any earlier chapter and opens a new one. It must come before
    // SessionState, or the handle taken there would belong to the old session.
    BeginSession();
    // Each await below is followed by a test of this handle. If the player went home or another
    // chapter began in the meantime, the session is over and the coroutine returns before it
    // changes anything for its successor.
    const std::weak_ptr<Engine::ObjState> life = SessionState();
    m_flowManager->Init(branch, data);
    if (GameFlow::GameFlowBase* flow = GameFlow()) flow->PreloadCurrentFlows();
    Step("InitGame: managers");
    // Every manager in the table is reset here, so the replay further down builds its state on an
    // empty chapter. The chapter for the NPManager is set afterwards, since its Init runs in this
    // pass. The record must not be null by now.
    InitChapterManagers(ResetPoint::ChapterEntry);
    NPManager::I()->SetChapter(data->Chapter());
    Common::GameTimeManager::I()->ResetPlaytimeCache();
    if (m_demoAnalytics) m_demoAnalytics->Reset();
    const std::string panorama = GetCurrentPanorama(*data);
    Step("InitGame: panorama " + panorama);
    co_await Panoramas::PanoramaManager::I()->SwitchPanorama(panorama, 0).WaitAsync(token);
    if (!IsAlive(life)) co_return;
    // The white mask goes up before the replay, so the player does not see the chapter's state
    // being rebuilt. OnReplayCompleted fades it out again.
    if (UI::MaskHandler* mask = UpperMask()) mask->OnColor(true, Engine::Color(1, 1, 1, 1), {});
    Step("InitGame: white mask");
    co_await Engine::Delay(1.0f, false, token);
    if (!IsAlive(life)) co_return;
    Step("InitGame: replay");
    LoadGameData(data, [this, fnComplete] { OnReplayCompleted(fnComplete).Forget(); });
    UI::UIManager::I()->SetCurrent(UI::UIType::Ingame);
}

Engine::Task<void> GameFlowController::OnReplayCompleted(std::function<void()> fnComplete) {
    const Engine::CancellationToken token = m_startupCts.Token();
    // Taken before fnComplete runs, because NextFlow inside it can move the flow into another
    // chapter and so open a new session. This handle then still names the old session, and the
    // fade after the delay is skipped.
    const std::weak_ptr<Engine::ObjState> life = SessionState();
    if (m_flowData) CloseUp::CloseupManager::I()->UpdateState(m_flowData->Chapter());
    Step("GameFlowInitCompleteEvent");
    DomainEvents::Raise(Common::GameFlowInitCompleteEvent{});
    // Runs after the init event and before the mask fades, so the flow enters its first step while
    // the screen is still white.
    if (fnComplete) fnComplete();
    if (Panoramas::PanoramaScene* scene = Panoramas::PanoramaManager::I()->CurrentScene()) {
        Step("OnFadeSequence");
        scene->OnFadeSequence();
    }
    if (UI::IngameUI_Lower* lower = UI::UIManager::I()->Ingame_Lower())
        if (UI::CameraIconHandler* icon = lower->CameraIcon()) icon->UpdateCameraUIVisible();
    co_await Engine::Delay(0.5f, false, token);
    if (!IsAlive(life)) co_return;
    UI::MaskHandler* mask = UpperMask();
    // A mask that is already being animated belongs to another transition, and a second tween
    // would fight with it.
    if (mask && !mask->IsTweening()) {
        Step("InitGame: mask fade");
        Engine::Tween fade =
            mask->GetTweener(false, COLOR_WHITE_ALPHA_0, 1.0f, 0.0f, Engine::Ease::Linear, {});
        co_await Engine::AwaitCompletion(fade, token);
    }
    Step("InitGame: entered");
}

// Finds the panorama to open for a record, from the most specific source to the least: the flow's
// current step, then the chapter's actions searched from the back, then the chapter's default.
// EnterGame calls it after initialising the flow manager, whose current step it reads.
std::string GameFlowController::GetCurrentPanorama(const Common::FlowData& _data) {
    auto stepAction = m_flowManager->CurrentStepAction();
    if (stepAction && stepAction->Type == GameFlow::GameFlowType::Panorama) return stepAction->Value;
    if (GameFlow::GameFlowBase* flow = GameFlow()) {
        auto actions = flow->GetCurrentChapterAction(_data);
        for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
            const auto& action = *it;
            if (!action) continue;
            // The results of an action are looked at before its own type, and the first match
            // wins. With the actions Panorama "A", a Talk whose result walks into "B", and a Flag
            // without results, the search passes the Flag and returns "B".
            for (const auto& result : action->Results)
                if (result.Action && result.Action->Type == Common::ActionType::Panorama_Enter_Walk)
                    return result.Action->Value;
            if (action->Type == GameFlow::GameFlowType::Panorama) return action->Value;
        }
    }
    return Panoramas::PanoramaManager::GetPanorama(_data.Chapter());
}

// ---- the flow engine's callbacks

void GameFlowController::ChangeChapter(Common::Chapter _current, Common::Chapter _next,
                                       const std::function<void()>& _fnChangeChapterEvent) {
    Step(Engine::Format("ChangeChapter({0} -> {1})", _current, _next));
    // The finished chapter is recorded before the switch starts, so a failed or abandoned switch
    // does not lose it.
    Common::DeviceCacher::SavePassChapter(m_flowManager->Mode, _current);
    // The finished chapter's work ends here; the new chapter's flow continues only once the
    // switch is done and its managers are reset, under a session of its own.
    BeginSession();
    // The callback arrives by reference but is a value parameter of the coroutine, which thus
    // keeps its own copy after this method has returned.
    EnterChapterAsync(_next, _fnChangeChapterEvent).Forget();
}

Engine::Task<void> GameFlowController::EnterChapterAsync(Common::Chapter chapter,
                                                         std::function<void()> continueFlow) {
    const Engine::CancellationToken token = m_startupCts.Token();
    // BeginSession has already run in ChangeChapter, so this is the handle of the new chapter's
    // session. If that ends during the switch, the flow is neither unlocked nor continued.
    const std::weak_ptr<Engine::ObjState> life = SessionState();
    NPManager::I()->SetChapter(chapter);
    const std::string panorama = Panoramas::PanoramaManager::GetPanorama(chapter);
    try {
        co_await Panoramas::PanoramaManager::I()->SwitchPanorama(panorama, 0).WaitAsync(token);
    } catch (const Engine::OperationCanceledException&) {
        throw;  // the controller is gone: touch nothing of it
    } catch (const std::exception& e) {
        // The flow still goes on: a chapter that stops on a failed switch could never be left.
        Engine::Debug::LogError(
            Engine::Format("[Start-up] ChangeChapter: the switch to {0} failed: {1}", panorama, e.what()));
    }
    if (!IsAlive(life)) co_return;
    Puzzles::PuzzleManager::I()->Init(false);
    Engine::Resources::UnloadUnusedAssets();
    // Ending the previous session locked the flow, so it has to be unlocked before the callback
    // lets it go on.
    m_flowManager->SetLock(false);
    if (continueFlow) continueFlow();
}

void GameFlowController::UpdateState_EnterFlow(const GameFlow::GameFlowBase::IdPtr&,
                                               const GameFlow::GameFlowBase::ActionPtr& _action) {
    if (!_action) return;
    Common::ActionType type = Common::ActionType::Unknown;
    // Translates a flow step into the action event the NPManager understands. A Talk step with the
    // value "T1" first enters that talk and then announces Talk, Start, "T1"; puzzles are set in
    // the same order, so listeners find the manager ready. Step types not listed here return
    // without an event.
    switch (_action->Type) {
        case GameFlow::GameFlowType::Transfer:
            type = Common::ActionType::Transfer;
            break;
        case GameFlow::GameFlowType::Puzzle:
            Puzzles::PuzzleManager::I()->CurrentPuzzle(_action->Value);
            type = Common::ActionType::Puzzle;
            break;
        case GameFlow::GameFlowType::Talk:
            TalkManager::I()->Enter(_action->Value);
            type = Common::ActionType::Talk;
            break;
        case GameFlow::GameFlowType::Flag:
            type = Common::ActionType::Flag;
            break;
        default:
            return;
    }
    NPManager::I()->UpdateState(Common::ActionEvent(type, Common::ActionState::Start, _action->Value));
}

void GameFlowController::SaveData_Ingame(const std::shared_ptr<Common::FlowData>& _data, bool _isRecord) {
    if (_data && _data->RecordId)
        Engine::Debug::Log(
            Engine::Format("[Save] record {0}{1}", _data->RecordId->Id, _isRecord ? "" : " (not kept)"));
    // The _isRecord flag is handed on to the cache, while the playtime is saved whichever value it
    // has.
    Common::DeviceCacher::SetFlowData(m_flowManager->Mode, _data, _isRecord);
    Common::GameTimeManager::I()->SavePlaytime();
}

// Called by the flow engine through RegisterEvent. It only unloads the in-game side; unlike
// GameOver it writes no record and does not lead home.
void GameFlowController::GameOver_Demo() {
    Step("GameOver_Demo");
    UnloadIngame();
}

// ---- the end of the story and the way home

void GameFlowController::GameOver() {
    Engine::Debug::Log("遊戲結束啦！！！！！");
    // The story has ended: nothing of the ending may advance or save the flow any more (its own
    // transfer still plays out under the credits).
    m_flowManager->SetLock(true);
    // The chapter the story ends in is finished too; a story shorter than the full game (the
    // demo's one chapter) would otherwise never record it. Unknown would clear the list.
    const Common::Chapter ending =
        m_flowData && m_flowData->RecordId ? m_flowData->Chapter() : Common::Chapter::Unknown;
    // Ch10 is left out here because it is recorded right below in any case. A story ending in Ch1
    // records Ch1 and then Ch10; one ending in Ch10 records it once.
    if (ending != Common::Chapter::Unknown && ending != Common::Chapter::Ch10)
        Common::DeviceCacher::SavePassChapter(m_flowManager->Mode, ending);
    Common::DeviceCacher::SavePassChapter(m_flowManager->Mode, Common::Chapter::Ch10);
    // The new game's record right after the chapter pass, not after the credits: a process
    // ended in between would leave a finished flow that Continue could only enter to a stop.
    m_flowData = std::make_shared<Common::FlowData>(Common::Chapter::Ch1);
    Common::DeviceCacher::SetFlowData(m_flowManager->Mode, m_flowData);
    Common::DeviceCacher::ResetGameTime(m_flowManager->Mode);
    Analytics::PublisherHooks::Track(
        Analytics::PublisherAction::GameCompleted,
        {{Analytics::PublisherHooks::MetaKey(Analytics::PublisherMetaKey::PackageName),
          Engine::Application::identifier()}});
    // Without a common UI there are no credits to wait for, so the way home starts at once. The
    // true makes GoHomeAsync run the rating check at its end.
    auto afterCredits = [this] { GoHome({}, true); };
    if (UI::CommonUI* common = UI::UIManager::I()->CommonUI())
        common->GameOver(false, afterCredits);
    else
        afterCredits();
}

// Starts the way home and leaves the rest to GoHomeAsync. If the request is ignored or the
// out-game root does not load, onFinish is not called.
void GameFlowController::GoHome(std::function<void()> onFinish, bool gameOver) {
    if (m_isGoingHome) {
        Engine::Debug::Log("[Start-up] GoHome ignored: already on the way home");
        return;
    }
    Engine::Debug::Log("GoHome");
    UI::UIManager* ui = UI::UIManager::I();
    if (ui->IsLoaded(UI::UIType::Outgame)) {
        // Its load would call nothing back and leave the screen masked black.
        Engine::Debug::LogWarning("[Start-up] GoHome: the out-game root is already loaded");
        return;
    }
    m_isGoingHome = true;
    // The chapter's work ends before anything is awaited: nothing of it runs behind the home
    // screen, and what the game set (flags, items, talk and transfer states) does not reach it.
    EndSession();
    // Comes after EndSession, whose clean-ups still stop running talks and transfers; the reset
    // then clears what they left.
    InitChapterManagers(ResetPoint::WayHome);
    if (UI::GamepadOverlayHandler* overlay = m_overlay()) overlay->IsHideByTransition = true;
    Inputs::BackManager::I()->Clear();
    // Black covers the exchange of the two roots until InitOutgame has finished.
    if (UI::MaskHandler* mask = CommonMask()) mask->OnColor(true, Engine::Color(0, 0, 0, 1), {});
    auto loaded = std::make_shared<bool>(false);
    ui->LoadOutgame([this, loaded, onFinish, gameOver] {
        *loaded = true;
        GoHomeAsync(onFinish, gameOver).Forget();
    });
    // As in StartGame, the flag is read straight after the load call. If the callback did not run,
    // the next request must not be turned away.
    if (!*loaded) m_isGoingHome = false;
}

Engine::Task<void> GameFlowController::GoHomeAsync(std::function<void()> onFinish, bool gameOver) {
    const Engine::CancellationToken token = m_startupCts.Token();
    try {
        // The home screen is made ready under the black mask and shown before the in-game side is
        // unloaded, so there is a screen to look at throughout.
        co_await InitOutgame().WaitAsync(token);
        if (UI::MaskHandler* mask = CommonMask()) mask->OnColor(false, Engine::Color(0, 0, 0, 0), {});
        co_await DisplayHome().WaitAsync(token);
        Step("GoHome: TransitionDefault(false)");
        if (ViewManager* views = ViewManager::I()) co_await views->TransitionDefault(false).WaitAsync(token);
        if (UI::GamepadOverlayHandler* overlay = m_overlay()) overlay->IsHideByTransition = false;
        // The view manager is looked up again, because the one used before the await may no longer
        // exist.
        if (ViewManager* views = ViewManager::I())
            if (View* view = views->activeView()) {
                Step("GoHome: View.Init");
                view->Init();
            }
        Step("GoHome: Clear");
        // The flow is cleared only now, with the session long over and the flow locked since
        // EndSession.
        if (GameFlow::GameFlowBase* flow = GameFlow()) flow->Clear();
        UnloadIngame();
        if (gameOver) RateMeCheck();
    } catch (const Engine::OperationCanceledException&) {
        throw;  // the controller is gone: touch nothing of it
    } catch (...) {
        m_isGoingHome = false;
        throw;
    }
    // Lowered before onFinish, so the callback may itself ask to go home or start a game.
    m_isGoingHome = false;
    if (onFinish) onFinish();
}

void GameFlowController::UnloadIngame() {
    Step("UnloadIngame");
    UI::UIManager::I()->UnloadAsset(UI::UIType::Ingame);
    Panoramas::PanoramaManager::I()->UnloadCurrentScene();
    // The chapter's mini-games go with it (their states stay for the record): kept, every one the
    // player met would stay alive behind the home screen until the next game began.
    Puzzles::PuzzleManager::I()->UnloadAll();
    // On the way home EndSession has already removed the listeners. GameOver_Demo comes here
    // without ending the session, so they are removed here as well.
    RemoveEventListener();
}

void GameFlowController::UnloadOutgame() {
    Step("UnloadOutgame");
    UI::UIManager::I()->UnloadAsset(UI::UIType::Outgame);
}

// ---- the chapter session

void GameFlowController::InitChapterManagers(ResetPoint at) {
    // One row for each manager, with flags for two of the three reset points. Chapter entry needs
    // no flag because it runs every row. The init functions capture nothing and get the controller
    // as an argument.
    struct Manager {
        const char* name;
        bool atStartUp, atWayHome;
        void (*init)(GameFlowController&);
    };
    // The row order is the order of initialisation. Start-up runs the first six rows, the way home
    // the five from TalkManager to ItemRepository, and chapter entry all eight.
    static const Manager kManagers[] = {
        {"CloseupManager.Init", true, false,
         [](GameFlowController&) { CloseUp::CloseupManager::I()->Init(); }},
        {"TalkManager.Init", true, true, [](GameFlowController&) { TalkManager::I()->Init(); }},
        {"FlagManager.Init", true, true, [](GameFlowController&) { Flag::FlagManager::I()->Init(); }},
        {"LayoutManager.Init", true, true, [](GameFlowController&) { Layout::LayoutManager::I()->Init(); }},
        {"TransferManager.Init", true, true, [](GameFlowController&) { TransferManager::I()->Init(); }},
        {"ItemRepository.Init", true, true, [](GameFlowController&) { Items::ItemRepository::I()->Init(); }},
        {"PuzzleManager.Init", false, false,
         [](GameFlowController&) { Puzzles::PuzzleManager::I()->Init(true); }},
        {"NPManager.Init", false, false, [](GameFlowController& c) { NPManager::I()->Init(&c); }},
    };
    for (const Manager& manager : kManagers) {
        if ((at == ResetPoint::StartUp && !manager.atStartUp) ||
            (at == ResetPoint::WayHome && !manager.atWayHome))
            continue;
        if (at == ResetPoint::StartUp) Step(manager.name);
        manager.init(*this);
    }
}

// Gives a handle that does not keep the session state alive by itself. Without a session it is
// empty, so a coroutine holding it finds nothing to continue for.
std::weak_ptr<Engine::ObjState> GameFlowController::SessionState() const {
    return m_session ? std::weak_ptr<Engine::ObjState>(m_session->State())
                     : std::weak_ptr<Engine::ObjState>();
}

void GameFlowController::BeginSession() {
    // The old session's clean-ups have to run before the new one registers its own, since both act
    // on the same talk, transfers and input locks.
    EndSession();
    m_session = std::make_shared<ChapterSession>(*this);
    ChapterSession& session = *m_session;
    // Stopped in the reverse order: the transfers, the talk, the input locks, the cinema.
    session.OnEnd([] {
        // The cinema manager may not have been created yet, or may already be destroyed when the
        // session ends at shutdown, so its state is tested before the instance is asked for.
        if (!Cinemas::CinemaManager::IsAwakened() || Cinemas::CinemaManager::IsDestroyed()) return;
        if (Cinemas::CinemaManager* cinemas = Cinemas::CinemaManager::I()) cinemas->Stop();
    });
    session.OnEnd([this] {
        Inputs::InputManager* input = Inputs::InputManager::I();
        // Both locks are released, so a chapter that ends during a cinema or a locked step does
        // not leave the player without input. The optional lock is reset even if there is no input
        // manager.
        if (input) input->RemoveLock(m_cinemaLock);
        if (input && m_lockInput) input->RemoveLock(*m_lockInput);
        m_lockInput.reset();
    });
    session.OnEnd([this] { m_talk->Clear(); });
    session.OnEnd([] { TransferManager::I()->StopAll(); });
    // Both managers receive the same session object, so their work is tied to this chapter. The
    // listeners added next are removed again by EndSession.
    TransferManager::I()->SetSession(m_session);
    NPManager::I()->SetSession(m_session);
    AddEventListener();
}

// Does nothing without a session, so it can be called twice; in that case the flow lock stays as
// it was.
void GameFlowController::EndSession() {
    if (!m_session) return;
    // The session leaves the member before it ends. A clean-up that calls EndSession again then
    // returns at once, and the local pointer keeps the object alive until End is through.
    std::shared_ptr<ChapterSession> session = std::move(m_session);
    m_session.reset();
    // Locked before the clean-ups run, so stopping a talk or a transfer cannot push the flow on.
    m_flowManager->SetLock(true);
    RemoveEventListener();
    session->End();
}

void GameFlowController::RateMeCheck() {
    // The record in memory is the one the store writes: both change together.
    Common::DeviceData& data = Common::DeviceCacher::DeviceData();
    // Allows two prompts in all. Counts 0 and 1 show one and are raised to 1 and 2; from 2 on the
    // method returns here.
    if (data.RateMeCount > 1) return;
    Step(Engine::Format("RateMeCheck: prompt {0}", data.RateMeCount + 1));
    Analytics::PublisherHooks::ShowRateMe();
    ++data.RateMeCount;
    Common::DeviceCacher::SetDeviceData(data);
}

}  // namespace Tarn
