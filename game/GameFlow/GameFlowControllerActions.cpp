// The action dispatcher of GameFlowController: every flow message raised while a chapter is
// entered becomes work for the manager it names, and the flow engine hears when the actions it
// waits on start (Enter) and complete (OnActionCompleted).
#include <algorithm>
#include <charconv>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "audio/VixAudioManager.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/EnumInfo.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Analytics/Demo/PuzzleEndAnalyticsEvent.h"
#include "game/Analytics/Demo/PuzzleStartAnalyticsEvent.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Controller/Camera/Animations/CameraMove/NPCameraMove.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/InputManager.h"
#include "game/Items/ItemStorageController.h"
#include "game/Layout/LayoutManager.h"
#include "game/NPs/NPManager.h"
#include "game/Panoramas/PanoramaEntry.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Panoramas/PanoramaScene.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkManager.h"
#include "game/Transfer/TransferManager.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/LetterBoxHandler.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn {

using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;
using GameFlow::GameFlowType;
using Utilities::DomainEvents;

namespace {

// Whether a flag is one of the answers of a talk now playing: the answer's flag comes before
// the talk's end.
bool IsAnswerOfCurrentTalk(const std::string& flagKey) {
    // Looks through the Choice steps of each talk in the Current state, since a flag message names
    // just the flag and not the talk behind it. A talk without info is skipped, and one matching
    // option is enough.
    TalkManager* talks = TalkManager::I();
    for (const auto& [key, state] : talks->States()) {
        if (state != TalkState::Current) continue;
        const TalkInfo* info = talks->GetInfo(key);
        if (!info) continue;
        for (const TalkStep& step : info->Steps) {
            if (step.Type != TalkType::Choice) continue;
            for (const TalkOption& option : step.Options)
                if (option.FlagKey == flagKey) return true;
        }
    }
    return false;
}

// Goes through the bus instead of calling a handler, so the end of a routine such as CinemaStart
// arrives at OnAction like other messages.
void Raise(ActionType type, ActionState state, std::string value) {
    DomainEvents::Raise(std::make_shared<ActionEvent>(type, state, std::move(value)));
}

// The lock type whose declared name is exactly `name` (combinations are not names).
std::optional<Inputs::LockType> LockTypeNamed(std::string_view name) {
    for (const auto& entry : Engine::EnumEntries<Inputs::LockType>())
        if (entry.name == name) return entry.value;
    // An unknown or empty name gives nothing, which Route takes as a reason to leave the previous
    // lock in place.
    return std::nullopt;
}

// Seconds written in content, read the same on every device: digits with an optional sign and
// a dot; nothing for any other text.
std::optional<float> ParseSeconds(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and stops at the first character it cannot use, so ptr must
    // reach the end: "1.5" gives 1.5, while "1.5s" stops at the s and "1,5" at the comma, and both
    // give nothing.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

void ShowText(const std::string& key, UI::LayerType layer) {
    if (UI::UIManager* ui = UI::UIManager::I()) ui->ShowText(key, layer, true, nullptr).Forget();
}

}  // namespace

// ---- bus and flow engine

void GameFlowController::AddEventListener() {
    // The dispatcher lives with a session: a chapter run on its own starts one here.
    if (!m_session) {
        BeginSession();
        return;
    }
    // Guards against a second registration of OnAction. RemoveEventListener clears the flag and
    // tests it too, so the two calls need not come in even pairs.
    if (m_isListening) return;
    m_isListening = true;
    DomainEvents::Register<&GameFlowController::OnAction>(this);
}

void GameFlowController::RemoveEventListener() {
    if (!m_isListening) return;
    m_isListening = false;
    DomainEvents::Unregister<&GameFlowController::OnAction>(this);
}

void GameFlowController::OnActionCompleted(const EventPtr& _action) {
    GameFlow::GameFlowBase* flow = GameFlow();
    if (!flow) return;
    // Exit comes before OnCompleted: the changes of leaving the node are made before the action is
    // passed and its results fire, so a result already finds them in place. Results can raise
    // further messages, which may enter OnAction while this call is still running.
    flow->Exit(_action);
    flow->OnCompleted(_action);
}

void GameFlowController::UpdateStates(const EventPtr& _action) {
    NPManager::I()->UpdateState(*_action);
    if (CloseUp::CloseupManager* closeups = CloseUp::CloseupManager::I())
        closeups->UpdateState(m_flowData ? m_flowData->Chapter() : Common::Chapter::Ch1);
}

void GameFlowController::CheckAndClickNP(const std::string& _key,
                                         const std::function<void()>& _fnActionEvent) {
    // A point the flow is waiting for ends its NP_Click action here. One that belongs to a
    // close-up ends it at once; for others the End message is raised from the callback given to
    // DoFocus, so the flow moves on after the focus and not with the tap.
    if (IsCurrentFlow(GameFlowType::NP_Click, _key)) {
        auto result = std::make_shared<ActionEvent>(ActionType::NP_Click, ActionState::End, _key);
        CloseUp::CloseupManager* closeups = CloseUp::CloseupManager::I();
        if (closeups && closeups->IsContainsInCloseup(_key)) {
            DomainEvents::Raise(result);
        } else {
            NPManager::I()->DoFocus(_key, true, -1, [result] { DomainEvents::Raise(result); });
        }
        return;
    }
    if (_fnActionEvent) _fnActionEvent();
}

bool GameFlowController::IsCurrentFlow(GameFlowType _type, std::string_view _value) {
    GameFlow::GameFlowBase* flow = GameFlow();
    return flow && flow->IsCurrentFlow(_type, _value);
}

// ---- routing

void GameFlowController::OnAction(const EventPtr& _action) {
    if (!_action) return;
    // One error boundary per message: a handler that throws loses its own message only, never
    // the rest of the completion that raised it.
    try {
        Route(_action);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format(
            "[Main] {0}({1}) failed: {2}", Engine::EnumToString(_action->Type), _action->Value, e.what()));
    }
}

void GameFlowController::Route(const EventPtr& _action) {
    const std::string& value = _action->Value;
    switch (_action->Type) {
        case ActionType::Transfer:
            OnAction_Transfer(_action);
            break;
        case ActionType::NP_Click:
            OnAction_NP(_action);
            break;
        case ActionType::Talk:
            OnAction_Talk(_action);
            break;
        case ActionType::Flag:
            OnAction_Flag(_action);
            break;
        case ActionType::Layout:
            OnAction_Layout(_action);
            break;
        case ActionType::OS_Lower:
        case ActionType::Text_Show:
            ShowText(value, UI::LayerType::Lower);
            break;
        case ActionType::OS_Middle:
            ShowText(value, UI::LayerType::Middle);
            break;
        case ActionType::OS_Upper:
            ShowText(value, UI::LayerType::Upper);
            break;
        case ActionType::Puzzle:
            OnAction_Puzzle(_action);
            break;
        case ActionType::Cinema:
            OnAction_Cinema(_action);
            break;
        case ActionType::Panorama_Enter_Walk:
        case ActionType::Panorama_End:
        case ActionType::Panorama_Enter_NormalFade:
            OnAction_Panorama(_action);
            break;
        case ActionType::Input_Lock: {
            std::optional<Inputs::LockType> type = LockTypeNamed(value);
            // A name that matches no lock type changes nothing. Otherwise the old lock is removed
            // before emplace replaces it, because afterwards the object that was added is gone and
            // could no longer be handed to RemoveLock. Click followed by Drag thus leaves just
            // Drag locked by this case.
            if (!type) break;
            Inputs::InputManager* input = Inputs::InputManager::I();
            if (m_lockInput && input) input->RemoveLock(*m_lockInput);
            m_lockInput.emplace(*type);
            if (input) input->AddLock(*m_lockInput);
            break;
        }
        case ActionType::BGM:
            OnAction_BGM(_action);
            break;
        case ActionType::SFX:
            Vix::VixAudioManager::I()->Sound().PlayOneShot(value, -1);
            break;
        case ActionType::LookAtNP:
            NPManager::I()->DoFocus(value, true, -1, {});
            break;
        case ActionType::LookAtNP_Immediately:
            NPManager::I()->DoFocus(value, false, -1, {});
            break;
        case ActionType::Preload_NextStep:
            if (GameFlow::GameFlowBase* flow = GameFlow()) flow->PreloadNextFlows();
            break;
        case ActionType::Preload_Cinema:
            if (GameFlow::GameFlowBase* flow = GameFlow()) flow->PreloadCinema(value);
            break;
        case ActionType::LetterBox_Common:
            OnAction_LetterBox(_action, false);
            break;
        case ActionType::LetterBox_Cinema:
            OnAction_LetterBox(_action, true);
            break;
        case ActionType::CameraIcon:
            OnAction_CameraIcon(_action);
            break;
        case ActionType::ItemStorage:
            OnAction_ItemStorage(_action);
            break;
        case ActionType::Overlay:
            OnAction_Overlay(_action);
            break;
        case ActionType::Queue_BackCommand_Delay: {
            // Content writes the delay with a dot whatever the device's number format; a text
            // that is no number would otherwise queue a back command nobody asked for.
            std::optional<float> seconds = ParseSeconds(value);
            if (!seconds) {
                Engine::Debug::LogWarning("[Main] Queue_BackCommand_Delay needs a number of seconds: '" +
                                          value + "'");
                break;
            }
            // The session's state is captured now and tested when the delay is over, so a back
            // command asked for in one chapter does not fire in the next one, even though the
            // controller itself lives on.
            DelayInvokeEvent.Invoke(*seconds, [life = SessionState()] {
                if (!IsAlive(life)) return;  // its chapter has ended
                if (Inputs::BackManager* back = Inputs::BackManager::I()) back->QueueBack().Forget();
            });
            break;
        }
        case ActionType::Unlock_Achievement:
            if (Mox::Achievement::AchievementManager* achievements =
                    Mox::Achievement::AchievementManager::I())
                achievements->Unlock(value);
            break;
        default:
            // A type without a case is logged and dropped, so a new ActionType has no effect until
            // it is routed above.
            Engine::Debug::Log(
                Engine::Format("[Main] 尚未處理{0}({1})", Engine::EnumToString(_action->Type), value));
            break;
    }
}

// ---- handlers

void GameFlowController::OnAction_Transfer(const EventPtr& _action) {
    if (_action->State == ActionState::Start) {
        if (GameFlow::GameFlowBase* flow = GameFlow()) flow->Enter(_action);
        TransferManager::I()->Enter(*_action);
    } else if (_action->State == ActionState::End) {
        // The transfer is closed first, then the flow completes the action, and the states are
        // refreshed last so that they take in what the results have changed.
        TransferManager::I()->Exit(_action->Value);
        OnActionCompleted(_action);
        UpdateStates(_action);
    }
}

void GameFlowController::OnAction_NP(const EventPtr& _action) {
    if (_action->State == ActionState::Start) {
        if (GameFlow::GameFlowBase* flow = GameFlow()) flow->Enter(_action);
    } else if (_action->State == ActionState::End) {
        NPManager::I()->PlayClickSound(_action->Value);
        OnActionCompleted(_action);
    }
    // Runs for every state and after the flow has heard of the change, so the point's handler and
    // collider follow the flow's new position and not the one just left.
    NPManager::I()->UpdateHandler(_action->Value);
    NPManager::I()->CheckActionAndSetColliderActive(_action->Value);
}

void GameFlowController::OnAction_Talk(const EventPtr& _action) {
    switch (_action->State) {
        case ActionState::Start:
            if (GameFlow::GameFlowBase* flow = GameFlow()) flow->Enter(_action);
            // TalkManager hears of the talk before m_talk plays it, since the answer flags raised
            // during playback are matched against the talk states kept there.
            TalkManager::I()->Enter(_action->Value);
            m_talk->Play(*_action);
            break;
        case ActionState::End:
            TalkManager::I()->Exit(_action->Value);
            OnActionCompleted(_action);
            break;
        case ActionState::Skip:
            TalkManager::I()->Skip(_action->Value);
            m_talk->Clear();
            break;
        default:
            break;
    }
    UpdateStates(_action);
}

void GameFlowController::OnAction_Flag(const EventPtr& _action) {
    // The record keeps the answers chosen (the save replay cannot rebuild them), dropping one
    // whose flag is cleared again; the next save writes them.
    std::vector<std::string>* answers = m_flowData ? &m_flowData->Answers : nullptr;
    // For a flag, Start means cleared and End means set, so just the setting of a flag can
    // complete a flow action.
    if (_action->State == ActionState::Start) {
        Flag::FlagManager::I()->SetState(_action->Value, false);
        if (answers) std::erase(*answers, _action->Value);
    } else if (_action->State == ActionState::End) {
        Flag::FlagManager::I()->SetState(_action->Value, true);
        // An answer is recorded if a talk now playing offers it, and not twice: with Answers
        // holding A, setting A again leaves A alone, while B offered by the same talk makes it A,
        // B. The test comes before OnActionCompleted, whose results could change the state of the
        // talk.
        if (answers && IsAnswerOfCurrentTalk(_action->Value) &&
            std::find(answers->begin(), answers->end(), _action->Value) == answers->end())
            answers->push_back(_action->Value);
        OnActionCompleted(_action);
    }
    UpdateStates(_action);
}

void GameFlowController::OnAction_Layout(const EventPtr& _action) {
    // Split at every comma, empty parts kept, nothing trimmed.
    std::vector<std::string> parts;
    std::string_view rest = _action->Value;
    // "Door,Left," gives Door, Left and an empty third part, which passes the size test below;
    // "Door,Left" gives two parts and is turned away. Without a further comma, substr takes the
    // whole rest as the last part. Parts after the third are ignored.
    for (;;) {
        size_t comma = rest.find(',');
        parts.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // End uses just the first two parts, but its message has to bring three as well.
    if (parts.size() < 3) {
        Engine::Debug::Log(
            "Layout info 應攜帶三個參數(\"[LayoutKey],[LayoutPosition],[CurrentPosItemKey]\")");
        return;
    }
    if (_action->State == ActionState::Start)
        Layout::LayoutManager::I()->Enter(parts[0], parts[1], parts[2]);
    else if (_action->State == ActionState::End)
        Layout::LayoutManager::I()->Exit(parts[0], parts[1]);
    UpdateStates(_action);
}

void GameFlowController::OnAction_Puzzle(const EventPtr& _action) {
    switch (_action->State) {
        case ActionState::Start:
            if (GameFlow::GameFlowBase* flow = GameFlow()) flow->Enter(_action);
            PuzzleStart(_action).Forget();
            break;
        case ActionState::End:
            // PuzzleEnd goes ahead of OnActionCompleted because it asks the flow for the current
            // and the next action to choose the way out, and completing the action can move the
            // flow on. In the other order it could judge by the wrong action.
            PuzzleEnd(_action).Forget();
            OnActionCompleted(_action);
            break;
        case ActionState::Skip:
            Puzzles::PuzzleManager::I()->SkipPuzzle(_action->Value);
            break;
        case ActionState::Pending:
            Puzzles::PuzzleManager::I()->PendPuzzle(_action->Value);
            if (GameFlow::GameFlowBase* flow = GameFlow()) flow->Pending(_action);
            break;
        default:
            break;
    }
    UpdateStates(_action);
}

void GameFlowController::OnAction_Cinema(const EventPtr& _action) {
    Inputs::InputManager* input = Inputs::InputManager::I();
    switch (_action->State) {
        case ActionState::Start: {
            if (GameFlow::GameFlowBase* flow = GameFlow()) flow->Enter(_action);
            // The lock lasts from here to the End message that CinemaStart raises, so it also
            // covers the camera turn and the preparation before the cinema plays.
            if (input) input->AddLock(m_cinemaLock);
            if (_action->PrevNP.empty()) {
                CinemaStart(_action, {}).Forget();
                break;
            }
            std::shared_ptr<Controllers::NPCameraMove> move =
                Controllers::NPCameraMove::CreateFromClick(_action->PrevNP);
            if (!move) {
                // No point to turn to: the cinema still plays.
                CinemaStart(_action, {}).Forget();
                break;
            }
            // The two callbacks run later and share this lock, so the object added when the move
            // starts is the same one that is removed when the cinema has ended.
            auto focusLock =
                std::make_shared<Inputs::InputLock>(Inputs::LockType::Click | Inputs::LockType::Drag);
            std::weak_ptr<Engine::ObjState> life = SessionState();
            move->OnMoveStart([focusLock] {
                if (Inputs::InputManager* im = Inputs::InputManager::I()) im->AddLock(*focusLock);
            });
            move->OnMoveEnd([this, life, _action, focusLock] {
                // Without this check a turn that outlasts its chapter would start the cinema after
                // the chapter has ended.
                if (!IsAlive(life)) return;
                CinemaStart(_action, [focusLock] {
                    if (Inputs::InputManager* im = Inputs::InputManager::I()) im->RemoveLock(*focusLock);
                }).Forget();
            });
            break;
        }
        case ActionState::End: {
            if (input) input->RemoveLock(m_cinemaLock);
            GameFlow::GameFlowBase::ActionPtr next =
                GameFlow() ? GameFlow()->PreviewNextAction(GameFlow()->EnteringStepId, true) : nullptr;
            // The next action was looked up before OnActionCompleted, which can move the flow. If
            // a cinema or a puzzle that fills the screen comes next, the change to the default
            // view is left out, so that view does not appear for a moment in between.
            if (IsFullScreenActionNext(next)) {
                Engine::Debug::Log("has fullscreen action next");
            } else if (ViewManager* views = ViewManager::I()) {
                views->TransitionDefault(true).Forget();
            }
            OnActionCompleted(_action);
            break;
        }
        case ActionState::Preload: {
            std::string key = _action->Value;
            // Prepare is called from the load's callback, so it does not run ahead of the load.
            // The key is copied because the message may be gone by then.
            Cinemas::CinemaManager::I()->Load(key, [key] { Cinemas::CinemaManager::I()->Prepare(key, {}); });
            break;
        }
        default:
            break;
    }
}

void GameFlowController::OnAction_Panorama(const EventPtr& _action) {
    UI::GamepadOverlayHandler* overlay = m_overlay();
    // Both entering messages set IsHideByTransition and Panorama_End clears it, so the overlay
    // stays hidden through the whole change. Each entry therefore needs its end message, also when
    // the switch fails.
    if (_action->Type == ActionType::Panorama_End) {
        if (overlay) overlay->IsHideByTransition = false;
        OnActionCompleted(_action);
        return;
    }
    if (overlay) overlay->IsHideByTransition = true;
    if (GameFlow::GameFlowBase* flow = GameFlow()) flow->Enter(_action);
    EnterPanoramaAsync(_action, _action->Type == ActionType::Panorama_Enter_Walk).Forget();
}

void GameFlowController::OnAction_BGM(const EventPtr& _action) {
    if (_action->State == ActionState::Start)
        Engine::Debug::LogWarning("Play BGM in Action Event is no longer available");
    else if (_action->State == ActionState::End)
        Engine::Debug::LogWarning("Stop BGM in Action Event is no longer available");
}

void GameFlowController::OnAction_LetterBox(const EventPtr& _action, bool _isCinema) {
    UI::UIManager* ui = UI::UIManager::I();
    UI::LetterBoxHandler* letterBox = ui ? ui->LetterBox() : nullptr;
    if (!letterBox) return;
    if (_action->State == ActionState::Start)
        letterBox->Show(_isCinema);
    else if (_action->State == ActionState::End)
        letterBox->Hide();
}

void GameFlowController::OnAction_CameraIcon(const EventPtr& _action) {
    // Other states are turned away first: the assignment below reads everything but Start as off,
    // so a Skip or Preload would otherwise withdraw the icon.
    if (_action->State != ActionState::Start && _action->State != ActionState::End) return;
    UI::UIManager* ui = UI::UIManager::I();
    UI::IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr;
    UI::CameraIconHandler* icon = lower ? lower->CameraIcon() : nullptr;
    if (!icon) return;
    icon->IsFlowSupportCameraIcon = _action->State == ActionState::Start;
    icon->CheckIconSprite();
}

void GameFlowController::OnAction_ItemStorage(const EventPtr& _action) {
    UI::UIManager* ui = UI::UIManager::I();
    Items::ItemStorageController* storage = ui ? ui->ItemStorage() : nullptr;
    if (!storage) return;
    if (_action->State == ActionState::Start) {
        storage->Show();
        storage->AllowShow(true);
    } else if (_action->State == ActionState::End) {
        storage->Hide();
        storage->AllowShow(false);
    }
}

void GameFlowController::OnAction_Overlay(const EventPtr& _action) {
    UI::GamepadOverlayHandler* overlay = m_overlay();
    if (!overlay) return;
    // The sense turns round here: Start lets the overlay be seen, so it clears the hide flag.
    // IsHideByTransition is a separate flag, so the end of a panorama change does not undo a hide
    // ordered by the flow.
    if (_action->State == ActionState::Start)
        overlay->IsHideByFlow = false;
    else if (_action->State == ActionState::End)
        overlay->IsHideByFlow = true;
}

UI::GamepadOverlayHandler* GameFlowController::m_overlay() const {
    // Walks down from the UI manager anew at each call, so a common root loaded later is found. A
    // missing link gives null, which the callers test.
    UI::UIManager* ui = UI::UIManager::I();
    UI::CommonUI* common = ui ? ui->CommonUI() : nullptr;
    return common ? common->GetComponentInChildren<UI::GamepadOverlayHandler>() : nullptr;
}

// ---- routines

Engine::Task<void> GameFlowController::PuzzleStart(EventPtr _action) {
    // The session is held weakly and the key copied, because the chapter may end while the routine
    // waits and neither may be taken from it afterwards.
    std::weak_ptr<Engine::ObjState> life = SessionState();
    std::string key = _action->Value;
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    Inputs::InputManager* input = Inputs::InputManager::I();
    Inputs::InputLock lock(Inputs::LockType::All);
    bool broadcastOff = false;
    std::shared_ptr<Controllers::NPCameraMove> move;
    // The lock and the broadcast come back on every path, also when the session ends during the
    // camera turn: a failed or abandoned start must not leave all input locked. The broadcaster
    // is looked up again, since the turn may outlive the one seen at the start.
    auto release = [&] {
        if (Inputs::InputManager* im = Inputs::InputManager::I()) {
            im->RemoveLock(lock);
            Inputs::GamepadHandler* gamepad = broadcastOff ? im->gamepadHandler() : nullptr;
            if (Inputs::GamepadInputBroadcaster* b = gamepad ? gamepad->inputBroadcaster() : nullptr)
                b->DisableBroadcast = false;
        }
        // With the flag and the move cleared, a second call has no broadcast to switch on and no
        // sequence to kill.
        broadcastOff = false;
        if (move) {
            Engine::Sequence running = move->activeSequence();
            running.Kill(false);
        }
        move.reset();
    };
    try {
        const Puzzles::PuzzleInfo* info = puzzles->GetInfo(key);
        co_await puzzles->Load(key, true);
        if (!IsAlive(life)) co_return;
        // All three must hold: a known row, an empty path and no puzzle object even after the
        // load. A key without a row is not caught here and goes on to EnterPuzzle.
        if (info && info->Path.empty() && !puzzles->GetPuzzle(key)) {
            // A puzzle without a template of its own (a photo quest) is played where it stands:
            // there is nothing to enter.
            Engine::Debug::Log("[Main] Puzzle " + key + " has no template: nothing to enter");
            release();
            DomainEvents::Raise(Analytics::Demo::PuzzleStartAnalyticsEvent{key});
            co_return;
        }
        ViewManager* views = ViewManager::I();
        View* view = views ? views->activeView() : nullptr;
        // The turn towards the point needs a view that supports the camera controller. Without
        // one, or with no point named, the puzzle is entered directly under the lock.
        if (_action->PrevNP.empty() || !view || !view->supportCameraController) {
            if (input) input->AddLock(lock);
            co_await puzzles->EnterPuzzle(key);
        } else {
            move = Controllers::NPCameraMove::CreateFromClick(_action->PrevNP);
            Inputs::GamepadHandler* gamepad = input ? input->gamepadHandler() : nullptr;
            if (Inputs::GamepadInputBroadcaster* b = gamepad ? gamepad->inputBroadcaster() : nullptr) {
                // Gamepad broadcasts are off for the turn and the entry, and broadcastOff
                // remembers it, so release switches them on again just when this start switched
                // them off.
                b->DisableBroadcast = true;
                broadcastOff = true;
            }
            if (input) input->AddLock(lock);
            if (move) co_await move->UntilMoveEnd();
            if (!IsAlive(life)) {
                release();
                co_return;
            }
            co_await puzzles->EnterPuzzle(key);
        }
    } catch (const std::exception& e) {
        // A failed load, turn or entry ends here: input comes back and no start event is sent for
        // the puzzle.
        Engine::Debug::LogError(std::string("[Main] Puzzle start failed: ") + e.what());
        release();
        co_return;
    }
    // Released before the session is tested: input must come back even when the chapter ended
    // while the puzzle was being entered. Just the analytics event depends on the session.
    release();
    if (!IsAlive(life)) co_return;
    DomainEvents::Raise(Analytics::Demo::PuzzleStartAnalyticsEvent{key});
}

Engine::Task<void> GameFlowController::PuzzleEnd(EventPtr _action) {
    std::weak_ptr<Engine::ObjState> life = SessionState();
    std::string key = _action->Value;
    GameFlow::GameFlowBase::ActionPtr current;
    GameFlow::GameFlowBase::ActionPtr next;
    // The flow is read before the first wait, because it can go on while the exit runs. Both the
    // current and the next action are needed, since a following puzzle or cinema can come from
    // either: as the next action itself or as a result of the current one.
    if (GameFlow::GameFlowBase* flow = GameFlow()) {
        if (std::shared_ptr<GameFlow::GameFlowInfo> step = flow->CurrentStep())
            current = step->CurrentAction();
        next = flow->PreviewNextAction(flow->EnteringStepId, true);
    }
    // Example: the next action is an NP_Click, but a result of the current one starts a puzzle.
    // The tests of the next action are false and those of the results true, so both flags end up
    // true.
    bool isNextFullScreen = IsFullScreenActionNext(next) || IsFullScreenResultEventRaise(current);
    bool isNextPuzzle = (next && next->Type == GameFlowType::Puzzle) || IsNextPuzzle(current);
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    // Marked as passed before the exit is awaited, so the puzzle counts as done even if the
    // session ends during the exit.
    puzzles->PassPuzzle(key);
    co_await puzzles->ExitPuzzle(key, isNextFullScreen, isNextPuzzle);
    if (!IsAlive(life)) co_return;
    DomainEvents::Raise(Analytics::Demo::PuzzleEndAnalyticsEvent{key});
}

Engine::Task<void> GameFlowController::CinemaStart(EventPtr _action, std::function<void()> _fnCompleted) {
    std::weak_ptr<Engine::ObjState> life = SessionState();
    std::string key = _action->Value;
    Cinemas::CinemaManager* cinemas = Cinemas::CinemaManager::I();
    co_await cinemas->Prepare_Async(key);
    if (!IsAlive(life)) co_return;
    ViewManager* views = ViewManager::I();
    // Example: 0.8 here is passed on as 0.8. With 0, the transition from the cinema's view to the
    // default one is asked instead, and if that takes 1.5, then 1.5 is passed. With 0 and no
    // cinema view it stays 0.
    float fadeOut = views ? views->GetNextTransitionDuration() : 0.0f;
    // No flow override into the next action: the cinema fades out over the transition that takes
    // its view back to the default one.
    if (views && fadeOut <= 0)
        if (View* view = cinemas->CinemaView())
            fadeOut = views->GetTransitionDuration(view, views->Default.get());
    co_await cinemas->Play_AwaitCinemaEnd(key, fadeOut);
    if (!IsAlive(life)) co_return;
    // The callback runs before the End message, so a lock it releases is gone before the flow goes
    // on to the next action.
    if (_fnCompleted) _fnCompleted();
    Raise(ActionType::Cinema, ActionState::End, key);
}

Engine::Task<void> GameFlowController::EnterPanoramaAsync(EventPtr triggerAction, bool isWalkZoom) {
    std::weak_ptr<Engine::ObjState> life = SessionState();
    std::string key = triggerAction->Value;
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    std::shared_ptr<PanoramaSetting> settings = branch ? branch->Panorama : nullptr;
    Panoramas::TransitionCommon transition =
        settings ? settings->GetTransition(key) : Panoramas::TransitionCommon{};
    Engine::Ease curve = settings ? settings->CurveMask : Engine::Ease::Linear;
    MaskFadeAction fade = GetMaskFadeAction(transition.MaskColor);
    std::vector<Engine::Task<void>> tasks;
    ViewManager* views = ViewManager::I();
    CameraManager* cameras = views ? views->camManager() : nullptr;
    // The zoom is asked for ahead of the fade and awaited only after the fade-in time, so the
    // picture can move while the mask closes.
    if (isWalkZoom) {
        if (Controllers::CameraController* controller = cameras ? cameras->activeController() : nullptr)
            tasks.push_back(controller->PlayDefaultWalkingZoom());
    }
    fade(true, transition.FadeIn, transition.DelayFadeIn, curve, {});
    // Waits for the delay as well as the fade: a fade of 0.5 after a delay of 0.2 puts the switch
    // at 0.7, when the mask has closed and the change of scene is hidden. The wait goes by time
    // and not by the mask's callback, so it is the same when there is no mask.
    co_await Engine::Delay(transition.FadeIn + transition.DelayFadeIn);
    if (!IsAlive(life)) co_return;

    // A failed switch ends the wait like a finished one: reported, faded back, and the flow's
    // panorama action ended, as a failed walk result goes on.
    bool switched = true;
    Engine::Task<void> switching = Panoramas::PanoramaManager::I() ? Panoramas::SwitchAndAwaitScene(key)
                                                                   : Engine::Task<void>::CompletedTask();
    // Zoom and switch are awaited in separate try blocks: a failed zoom is reported but leaves
    // switched true, since the panorama can still change without it.
    try {
        co_await Engine::WhenAll(std::move(tasks));
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[Main] The walking zoom failed: ") + e.what());
    }
    try {
        co_await switching;
    } catch (const std::exception& e) {
        switched = false;
        Engine::Debug::LogError("[Main] Panorama switch to '" + key + "' failed: " + e.what());
    }
    if (!IsAlive(life)) co_return;
    // The field of view is put back while the mask still covers the screen, so the jump from the
    // zoomed value is not seen.
    if (isWalkZoom && cameras) cameras->ResetFOV();
    // On the way out, Waiting serves as the delay, so the mask stays closed that much longer
    // before it opens.
    fade(false, transition.FadeOut, transition.Waiting, curve, {});
    co_await Engine::Delay(transition.FadeOut + transition.Waiting);
    if (!IsAlive(life)) co_return;
    if (!switched) {
        // After a failed switch the current scene may not be the one asked for, so its
        // OnFadeSequence is left out and the end is raised here. That completes the flow's action
        // and lets OnAction_Panorama clear the overlay's transition flag.
        Raise(ActionType::Panorama_End, ActionState::End, key);
        co_return;
    }
    Panoramas::PanoramaManager* after = Panoramas::PanoramaManager::I();
    if (Panoramas::PanoramaScene* scene = after ? after->CurrentScene() : nullptr) scene->OnFadeSequence();
}

// ---- look-ahead tests

bool GameFlowController::IsFullScreenActionNext(const GameFlow::GameFlowBase::ActionPtr& nextAction) {
    if (!nextAction) return false;
    if (std::find(fullscreenActions.begin(), fullscreenActions.end(), nextAction->Type) ==
        fullscreenActions.end())
        return false;
    // Being in fullscreenActions settles it for the other listed types, such as Cinema; a puzzle
    // fills the screen or not depending on its row, so it is looked at more closely.
    if (nextAction->Type != GameFlowType::Puzzle) return true;
    if (nextAction->IsTrigger()) return false;
    const Puzzles::PuzzleInfo* info = Puzzles::PuzzleManager::I()->GetInfo(nextAction->Value);
    if (!info) {
        // Content should never name a puzzle without a row; treat it as drawn over the view.
        Engine::Debug::LogWarning("[Main] No puzzle row for the next action: " + nextAction->Value);
        return false;
    }
    // These three types count as drawn over the view, so the view behind them is still needed. A
    // type added later counts as full screen unless it is listed here.
    switch (info->puzzleType) {
        case Puzzles::PuzzleType::No_Background:
        case Puzzles::PuzzleType::Photography:
        case Puzzles::PuzzleType::UI_Puzzle:
            return false;
        default:
            return true;
    }
}

bool GameFlowController::IsFullScreenResultEventRaise(
    const GameFlow::GameFlowBase::ActionPtr& currentAction) {
    if (!currentAction) return false;
    // Only Start results count, as a result that ends or preloads a cinema does not cover the
    // screen. The puzzle's type is not looked at, unlike in IsFullScreenActionNext: a UI_Puzzle
    // started by a result gives true here and false there.
    for (const Common::ResultEvent& result : currentAction->Results) {
        const ActionEvent& message = *result.Action;
        if (message.State == ActionState::Start &&
            (message.Type == ActionType::Puzzle || message.Type == ActionType::Cinema))
            return true;
    }
    return false;
}

bool GameFlowController::IsNextPuzzle(const GameFlow::GameFlowBase::ActionPtr& current) {
    if (!current) return false;
    for (const Common::ResultEvent& result : current->Results)
        if (result.Action->Type == ActionType::Puzzle && result.Action->State == ActionState::Start)
            return true;
    return false;
}

GameFlowController::MaskFadeAction GameFlowController::GetMaskFadeAction(
    Panoramas::TransitionMaskColor _color) {
    // The colour is fixed now, but the mask is looked up each time the returned function is
    // called, so the fade-out works on the mask present at that moment. Colours other than White
    // give the black fade.
    bool white = _color == Panoramas::TransitionMaskColor::White;
    return [white](bool isShow, float duration, float delay, Engine::Ease ease, std::function<void()> done) {
        UI::UIManager* ui = UI::UIManager::I();
        UI::IngameUI_Lower* lower = ui ? ui->Ingame_Lower() : nullptr;
        UI::MaskHandler* mask = lower ? lower->Mask.get() : nullptr;
        if (!mask) {
            // Without a mask the completion is called at once, so whatever waits for the fade
            // still goes on.
            if (done) done();
            return;
        }
        if (white)
            mask->OnEaseWhite(isShow, duration, delay, ease, std::move(done));
        else
            mask->OnEaseBlack(isShow, duration, delay, ease, std::move(done));
    };
}

}  // namespace Tarn
