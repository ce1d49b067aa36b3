/*
 * Decides for each point of one kind what state it is in and what a tap on it does. A row gives
 * the steps, a condition holds the current step and state, and a handler is the object in the
 * scene; the three are joined by key. SetChapter derives the conditions from the puzzle, talk,
 * transfer and flag managers, UpdateState adjusts them as actions start and end, and both then
 * refresh handlers. A tap runs from OnClick through the flow query to OnStepAction, which turns
 * the condition into an event. Conditions point at steps inside the rows, so the rows must stay in
 * place.
 */
#include "game/NPs/NPManagerBase.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/Branchs/BranchInfo.h"
#include "game/CloseUp/CloseUpSetting.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Flags/FlagManager.h"
#include "game/GameFlow/MainScene.h"
#include "game/Input/InputManager.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPLayoutHandler.h"
#include "game/NPs/NPManager.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkManager.h"
#include "game/Talk/TalkStep.h"
#include "game/Transfer/TransferManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn {

using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;
using Puzzles::PuzzleEnterType;
using Puzzles::PuzzleState;

namespace {

// Tested before I() so that lookups during shutdown do not touch a destroyed manager. Callers turn
// null into an answer of their own: state Unknown, default enter data, or not passed.
Puzzles::PuzzleManager* PuzzleTable() {
    return Puzzles::PuzzleManager::IsDestroyed() ? nullptr : Puzzles::PuzzleManager::I();
}

PuzzleState PuzzleStateOf(const std::string& key) {
    Puzzles::PuzzleManager* puzzles = PuzzleTable();
    return puzzles ? puzzles->GetState(key) : PuzzleState::Unknown;
}

// The enter types of the puzzle's row; a key without a row counts as not meant to be entered.
Puzzles::PuzzleEnterData EnterOf(const std::string& key) {
    Puzzles::PuzzleManager* puzzles = PuzzleTable();
    const Puzzles::PuzzleInfo* info = puzzles ? puzzles->GetInfo(key) : nullptr;
    return info ? info->Enter : Puzzles::PuzzleEnterData{};
}

bool TalkRunning(const std::string& key) {
    return TalkManager::I()->GetState(key) == TalkState::Current;
}

bool TransferRunning(const std::string& key) {
    return TransferManager::I()->GetState(key) == TransferState::Current;
}

[[noreturn]] void ThrowNotFound(std::string_view key) {
    throw Engine::KeyNotFoundException("The given NP key was not present: " + std::string(key));
}

}  // namespace

void NPManagerBase::Init(const std::vector<NPInfo>& infos) {
    m_infos.clear();
    for (const NPInfo& info : infos) {
        const std::string key = info.Key();
        if (!m_infos.emplace(key, info).second)
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
    if (m_nps.empty())
        for (const auto& [key, info] : m_infos) m_nps.emplace(key, NPCondition{});
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    CloseUpSetting* closeups = branch ? branch->CloseUp.get() : nullptr;
    if (!closeups) return;
    // Related keys that have no row in this manager are passed over. CloseupSwitch takes a point
    // out of StepManagement, and UpdateHandler then leaves its collider alone.
    for (const std::string& key : closeups->GetRelatedNPKeys(std::nullopt)) {
        auto it = m_infos.find(key);
        if (it != m_infos.end()) it->second.DisplayMode = NPDisplayMode::CloseupSwitch;
    }
}

void NPManagerBase::SetChapter(Common::Chapter chapter) {
    m_chapter = chapter;
    // The rows and the conditions hold the same keys in the same order: walked side by side.
    auto info = m_infos.begin();
    // Walking in step saves two lookups per key. On a mismatch the key is looked up instead and
    // info stays put: with rows a, b, c and conditions a, c, the pass for c meets row b and falls
    // back to the lookup, which still finds the right row.
    for (auto& [key, condition] : m_nps) {
        if (info == m_infos.end() || info->first != key) {
            UpdateStepAndState(key);
            continue;
        }
        UpdateStepAndState(key, info->second, condition);
        ++info;
    }
    UpdateHandlers(std::nullopt);
}

void NPManagerBase::Add(NPHandlerBase* handler) {
    if (!handler) return;
    const std::string key = handler->Key();
    if (key.empty()) {
        Engine::Debug::LogError("Key is null or empty: " + key);
        return;
    }
    // A second handler with the same key replaces the first. Show follows at once because no
    // refresh may come for a long while; Condition throws for a key that has none.
    m_handlers[key] = Engine::Ref<NPHandlerBase>(handler);
    handler->Show(Condition(key).State != NPState::Hidden, m_chapter);
}

void NPManagerBase::Remove(std::string_view key) {
    auto it = m_handlers.find(key);
    if (it != m_handlers.end()) m_handlers.erase(it);
}

NPHandlerBase* NPManagerBase::GetHandler(std::string_view key) const {
    auto it = m_handlers.find(key);
    return it == m_handlers.end() ? nullptr : it->second.get();
}

const NPInfo& NPManagerBase::GetNPInfo(std::string_view key) const {
    auto it = m_infos.find(key);
    if (it == m_infos.end()) ThrowNotFound(key);
    return it->second;
}

NPCondition& NPManagerBase::Condition(std::string_view key) {
    auto it = m_nps.find(key);
    if (it == m_nps.end()) ThrowNotFound(key);
    return it->second;
}

const NPCondition& NPManagerBase::GetCondition(std::string_view key) const {
    auto it = m_nps.find(key);
    if (it == m_nps.end()) ThrowNotFound(key);
    return it->second;
}

bool NPManagerBase::IsCurrentFlow(GameFlow::GameFlowType type, std::string_view key) const {
    return m_flow && m_flow->IsCurrentFlow && m_flow->IsCurrentFlow(type, key);
}

// A type not listed, such as Panorama, never counts as passed, so such a step stays open until a
// step after it passes.
bool NPManagerBase::IsStepPassed(const NPStep& step) const {
    const std::string& value = step.Action.Value;
    switch (step.Action.Type) {
        case NPStepType::Puzzle: {
            Puzzles::PuzzleManager* puzzles = PuzzleTable();
            return puzzles && puzzles->IsPassOrSkipPuzzle(value);
        }
        case NPStepType::Flag:
            return Flag::FlagManager::I()->IsTrue(value);
        case NPStepType::Talk:
            return TalkManager::I()->IsPass(value);
        case NPStepType::Transfer:
            return TransferManager::I()->IsPass(value);
        default:
            return false;
    }
}

// Walks from the last step to the first and stops at the first passed one it meets, so current
// ends up as the earliest open step after it. With A passed and B and C open, current becomes C,
// then B, and A ends the walk: the result is {A, B}. With A open and B passed as the last step the
// result is {B, null}, and A is not looked at. The pointers lead into info.Actions, so the row
// must outlive them.
std::pair<const NPStep*, const NPStep*> NPManagerBase::GetActionSteps(std::string_view key,
                                                                      const NPChapterInfo& info) {
    const NPStep* passed = nullptr;
    const NPStep* current = nullptr;
    for (auto it = info.Actions.rbegin(); it != info.Actions.rend(); ++it) {
        if (it->Action.Value.empty()) {
            Engine::Debug::Log(Engine::Format("{0}'s value is null.", key));
            continue;
        }
        if (IsStepPassed(*it)) {
            passed = &*it;
            break;
        }
        current = &*it;
    }
    return {passed, current};
}

void NPManagerBase::UpdateStepAndState(std::string_view key) {
    UpdateStepAndState(key, GetNPInfo(key), Condition(key));
}

// Handles in turn: no entry for the chapter, no usable step, nothing passed yet, nothing left
// open, and an open step behind a passed one. It reads the live state of the other managers, so
// they must have recorded a change before this runs.
void NPManagerBase::UpdateStepAndState(std::string_view key, const NPInfo& info, NPCondition& condition) {
    auto set = [&condition](const NPStep* step, NPState state) {
        condition.Step = step;
        condition.State = state;
    };
    const NPChapterInfo* entry = info.GetChapterInfo(m_chapter);
    if (!entry) {
        set(nullptr, MainScene::IsRunningbyMain() ? NPState::Hidden : NPState::OS);
        return;
    }
    auto [passed, current] = GetActionSteps(key, *entry);
    if (!passed && !current) {
        set(nullptr, NPState::OS);
        return;
    }
    // A flag step is due just while the flow stands at that very flag and the step is a trigger.
    // Until then the open flag step is kept out of the condition.
    const bool flagDue = current && current->Action.Type == NPStepType::Flag && current->IsTrigger &&
                         IsCurrentFlow(GameFlow::GameFlowType::Flag, current->Action.Value);
    if (!passed) {
        switch (current->Action.Type) {
            case NPStepType::Puzzle:
                set(current, EnterOf(current->Action.Value).Before == PuzzleEnterType::NoEntry
                                 ? NPState::OS
                                 : NPState::Puzzle_Before);
                return;
            case NPStepType::Talk:
                set(current, TalkRunning(current->Action.Value) ? NPState::Talk : NPState::OS);
                return;
            case NPStepType::Transfer:
                set(current, TransferRunning(current->Action.Value) ? NPState::Transfer : NPState::OS);
                return;
            case NPStepType::Flag:
                set(flagDue ? current : nullptr, flagDue ? NPState::Flag : NPState::OS);
                return;
            // Steps of other types, such as Panorama, give way to the entry's OS line when it has
            // one. Without it the state is Puzzle_Current, from which GetStepAction can start the
            // panorama.
            default:
                set(current, entry->OS.empty() ? NPState::Puzzle_Current : NPState::OS);
                return;
        }
    }
    if (!current) {
        switch (passed->Action.Type) {
            case NPStepType::Talk:
            case NPStepType::Transfer:
                set(passed, NPState::Completed);
                return;
            case NPStepType::Flag:
                set(passed, NPState::OS);
                return;
            // A skipped puzzle also counts as passed, so its state tells the two apart. After
            // leads to Completed or, if the puzzle may be entered again, to Puzzle_After; any
            // other state leads to Puzzle_Skip, for which GetStepAction gives no action.
            case NPStepType::Puzzle:
                if (PuzzleStateOf(passed->Action.Value) == PuzzleState::After)
                    set(passed, EnterOf(passed->Action.Value).After == PuzzleEnterType::NoEntry
                                    ? NPState::Completed
                                    : NPState::Puzzle_After);
                else
                    set(passed, NPState::Puzzle_Skip);
                return;
            default:
                set(passed, NPState::Completed);  // a panorama or unknown step never passes
                return;
        }
    }
    switch (current->Action.Type) {
        // The order matters: a running puzzle wins over one that may be entered early, and the
        // passed puzzle before it is used last, as Puzzle_Skip.
        case NPStepType::Puzzle: {
            if (PuzzleStateOf(current->Action.Value) == PuzzleState::Current) {
                set(current, NPState::Puzzle_Current);
            } else if (EnterOf(current->Action.Value).Before != PuzzleEnterType::NoEntry) {
                set(current, NPState::Puzzle_Before);
            } else if (passed->Action.Type == NPStepType::Puzzle) {
                set(passed, NPState::Puzzle_Skip);
            }
            // Otherwise the condition is left as it was.
            return;
        }
        case NPStepType::Talk:
            set(current, TalkRunning(current->Action.Value) ? NPState::Talk : NPState::OS);
            return;
        case NPStepType::Transfer:
            set(current, TransferRunning(current->Action.Value) ? NPState::Transfer : NPState::OS);
            return;
        case NPStepType::Flag:
            if (flagDue)
                set(current, NPState::Flag);
            else
                set(passed, NPState::OS);
            return;
        default:
            set(current, NPState::Puzzle_Current);
            return;
    }
}

std::optional<ActionEvent> NPManagerBase::ActionOS(const std::string& npKey, const std::string& osKey) {
    if (osKey.empty()) return std::nullopt;
    return ActionEvent(ActionType::OS_Lower, ActionState::Start, osKey, npKey);
}

ActionEvent NPManagerBase::GetStepAction(std::string_view key) {
    const NPInfo& info = GetNPInfo(key);
    const NPCondition& condition = GetCondition(key);
    const std::string npKey(key);
    const NPChapterInfo* entry = info.GetChapterInfo(m_chapter);
    if (!entry) return ActionEvent();
    const bool trigger = condition.Step && condition.Step->IsTrigger;
    const NPStepType type = condition.Step ? condition.Step->Action.Type : NPStepType::Unknown;
    // Dereferences condition.Step, so call it only after trigger has been tested, which implies
    // that a step is present.
    auto step = [&](ActionType t, ActionState s) {
        return ActionEvent(t, s, condition.Step->Action.Value, npKey);
    };
    switch (condition.State) {
        // The steps are searched again because condition.Step may be the open step or null in this
        // state, while the line to show depends on the passed one. With step A passed and talk B
        // not yet running, condition.Step is B but the key comes from A's OS_End; with nothing
        // passed it is the entry's OS.
        case NPState::OS: {
            const NPStep* passed = GetActionSteps(key, *entry).first;
            return ActionOS(npKey, passed ? passed->OS_End : entry->OS).value_or(ActionEvent());
        }
        case NPState::Puzzle_Current:
        case NPState::Puzzle_After:
        case NPState::Puzzle_Before:
            if (trigger && type == NPStepType::Panorama)
                return step(ActionType::Panorama_Enter_Walk, ActionState::Start);
            if (trigger && type == NPStepType::Puzzle) return step(ActionType::Puzzle, ActionState::Start);
            return ActionEvent();
        case NPState::Talk:
            return trigger ? step(ActionType::Talk, ActionState::Start) : ActionEvent();
        case NPState::Transfer:
            return trigger ? step(ActionType::Transfer, ActionState::Start) : ActionEvent();
        case NPState::Flag:
            return trigger ? step(ActionType::Flag, ActionState::End) : ActionEvent();
        case NPState::Completed:
            return condition.Step ? ActionOS(npKey, condition.Step->OS_End).value_or(ActionEvent())
                                  : ActionEvent();
        default:
            return ActionEvent();
    }
}

bool NPManagerBase::IsLockInput(std::string_view key) {
    Inputs::InputManager* input = Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
    if (!input) return false;
    const Inputs::LockType lock = input->LockType();
    if (lock != Inputs::LockType::Drag && lock != Inputs::LockType::CameraRotate) return false;
    const NPCondition& condition = GetCondition(key);
    if (condition.State != NPState::Transfer && condition.State != NPState::Puzzle_Current) return false;
    return condition.Step && !condition.Step->IsTrigger;
}

void NPManagerBase::OnClick(NPHandlerBase* handler, std::function<void()> focusEvent) {
    if (!handler) return;
    const std::string key = handler->Key();
    if (IsLockInput(key)) return;
    // The flow may run the fallback later, when the point is gone, so it holds a Ref and checks
    // it. focusEvent is moved out on the run, so the fallback is good for one call.
    Engine::Ref<NPHandlerBase> ref(handler);
    auto fallback = [this, ref, focusEvent]() mutable {
        if (NPHandlerBase* h = ref.get()) OnStepAction(h, std::move(focusEvent));
    };
    if (m_flow && m_flow->CheckAndClickNP)
        m_flow->CheckAndClickNP(key, std::move(fallback));
    else
        fallback();
}

void NPManagerBase::OnStepAction(NPHandlerBase* handler, std::function<void()> focusEvent) {
    const std::string key = handler->Key();
    const ActionEvent action = GetStepAction(key);
    if (action.Type == ActionType::Unknown) return;
    // Set before DomainClickEvent, because without a camera turn the callback that clears the lock
    // runs inside that call; locking afterwards would leave the point locked.
    handler->IsLock = true;
    handler->PlayClickResponse();
    NPManager::I()->PlayClickSound(key);
    Engine::Ref<NPHandlerBase> ref(handler);
    DomainClickEvent(action, handler, [ref, focusEvent = std::move(focusEvent)] {
        if (focusEvent) focusEvent();
        if (NPHandlerBase* h = ref.get()) h->IsLock = false;
    });
    ClickEvent.Invoke(key);
}

void NPManagerBase::DomainClickEvent(const ActionEvent& action, NPHandlerBase* handler,
                                     std::function<void()> focusEvent) {
    // focusEvent comes first, so the handler is unlocked before listeners of the action run. The
    // action is copied because the turn may outlast the caller's event.
    auto raise = [action, focusEvent = std::move(focusEvent)] {
        if (focusEvent) focusEvent();
        Utilities::DomainEvents::Raise(std::make_shared<ActionEvent>(action));
    };
    switch (action.Type) {
        case ActionType::Transfer:
        case ActionType::NP_Click:
        case ActionType::Puzzle:
            raise();
            return;
        default:
            break;
    }
    ViewManager* views = Basalt::MonoSingleton<ViewManager>::IsDestroyed() ? nullptr : ViewManager::I();
    View* active = views ? views->activeView() : nullptr;
    // The turn needs a handler that wants it and an active view with a camera controller; failing
    // either, the event goes out at once so that the tap is not lost.
    if (handler && handler->IsLookAtTarget && active && active->supportCameraController) {
        handler->DoFocus(true, -1, std::move(raise));
        return;
    }
    raise();
}

void NPManagerBase::DoFocus(std::string_view key, bool isTween, float time,
                            std::function<void()> fnComplete) {
    if (NPHandlerBase* handler = GetHandler(key)) {
        handler->DoFocus(isTween, time, std::move(fnComplete));
        return;
    }
    if (fnComplete) fnComplete();
}

// With no action, each registered handler is refreshed. A Layout action concerns points that carry
// an NPLayoutHandler; any other is narrowed to handlers for which its value is a target step in
// this chapter. The loop runs over a copied list, so Add or Remove during a refresh does not upset
// it.
void NPManagerBase::UpdateHandlers(const std::optional<ActionEvent>& action) {
    for (NPHandlerBase* handler : GetActiveHandlers()) {
        if (action) {
            if (action->Type == ActionType::Layout) {
                if (!handler->GetComponent<NPLayoutHandler>()) continue;
            } else if (!handler->IsTargetStep(m_chapter, action->Value)) {
                continue;
            }
        }
        UpdateHandler(handler);
    }
}

void NPManagerBase::UpdateHandler(std::string_view key) {
    UpdateHandler(GetHandler(key));
}

// The object is activated before Show and the layout update, so a point coming back is active when
// they run. The collider comes last and just for StepManagement rows; for the others it is left as
// it was set elsewhere.
void NPManagerBase::UpdateHandler(NPHandlerBase* handler) {
    if (!handler) return;
    const std::string key = handler->Key();
    const bool show = Condition(key).State != NPState::Hidden;
    // A point hidden earlier comes back when its state shows it again.
    if (show && !handler->gameObject()->activeSelf()) handler->gameObject()->SetActive(true);
    handler->Show(show, m_chapter);
    handler->UpdateLayout();
    if (GetNPInfo(key).DisplayMode == NPDisplayMode::StepManagement) CheckActionAndSetColliderActive(key);
}

// A handler that opts out of the check gets its collider on. Otherwise it is on while the flow
// waits for a click on this point, or while GetStepAction has something to give: a Talk state with
// a trigger step turns it on, Puzzle_Skip turns it off.
void NPManagerBase::CheckActionAndSetColliderActive(std::string_view key) {
    NPHandlerBase* handler = GetHandler(key);
    if (!handler) return;
    if (!handler->IsCheckAndActiveCollider) {
        handler->SetCollisionActive(true);
        return;
    }
    if (IsCurrentFlow(GameFlow::GameFlowType::NP_Click, key)) {
        handler->SetCollisionActive(true);
        return;
    }
    handler->SetCollisionActive(GetStepAction(key).Type != ActionType::Unknown);
}

void NPManagerBase::SetColliderActive(std::string_view key, bool enabled) {
    if (NPHandlerBase* handler = GetHandler(key)) handler->SetCollisionActive(enabled);
}

// Lasts until the next refresh of the point, as UpdateHandler activates the object again unless
// the state is Hidden.
void NPManagerBase::SetActive(std::string_view key, bool enabled) {
    if (NPHandlerBase* handler = GetHandler(key)) handler->gameObject()->SetActive(enabled);
}

NPStepType NPManagerBase::ParseNPStateType(ActionType type) {
    switch (type) {
        case ActionType::Transfer:
            return NPStepType::Transfer;
        case ActionType::Talk:
            return NPStepType::Talk;
        case ActionType::Flag:
            return NPStepType::Flag;
        case ActionType::Puzzle:
            return NPStepType::Puzzle;
        default:
            return NPStepType::Unknown;
    }
}

NPState NPManagerBase::ParseNPState(ActionType type) {
    switch (type) {
        case ActionType::Transfer:
            return NPState::Transfer;
        case ActionType::Talk:
            return NPState::Talk;
        case ActionType::Flag:
            return NPState::Flag;
        case ActionType::Puzzle:
            return NPState::Puzzle_Current;
        default:
            return NPState::Unknown;
    }
}

// A start sets the named trigger step directly, whatever the steps before it say. An end derives
// the condition afresh, also for steps that are not triggers, because the step after it may now be
// the open one. For that, the manager of the talk, puzzle, transfer or flag must have recorded the
// end before the message arrives.
void NPManagerBase::UpdateState(const ActionEvent& action) {
    const NPStepType type = ParseNPStateType(action.Type);
    if (action.State == ActionState::Start) {
        for (auto& [key, info] : m_infos) {
            const NPStep* step = info.GetStep(m_chapter, type, action.Value);
            if (!step || !step->IsTrigger) continue;
            NPCondition& condition = Condition(key);
            condition.Step = step;
            condition.State = ParseNPState(action.Type);
            UpdateHandler(std::string_view(key));
        }
        // A start of a type that maps to no step type still gets here, which is how a Layout
        // action reaches the handlers.
        UpdateHandlers(action);
    } else if (action.State == ActionState::End) {
        if (type == NPStepType::Unknown) return;
        for (auto& [key, info] : m_infos)
            if (info.GetStep(m_chapter, type, action.Value)) UpdateStepAndState(key);
        UpdateHandlers(action);
    }
}

std::vector<NPHandlerBase*> NPManagerBase::GetActiveHandlers() const {
    std::vector<NPHandlerBase*> handlers;
    for (const auto& [key, ref] : m_handlers)
        if (NPHandlerBase* h = ref.get()) handlers.push_back(h);
    return handlers;
}

void NPManagerBase::ShowChoice(const TalkStep& step, std::function<void()> fnEndEvent) {
    (void)GetCondition(step.NPKey);
    NPHandlerBase* handler = GetHandler(step.NPKey);
    if (!handler) {
        // The talk waits for the choice: end it now rather than wait for a panel that is not there.
        Engine::Debug::LogWarning("[NPManager] no handler to show the choices of " + step.NPKey + " on");
        if (fnEndEvent) fnEndEvent();
        return;
    }
    Engine::Ref<NPHandlerBase> ref(handler);
    // Copied, because the talk step may be gone by the time the camera has turned. If the handler
    // disappears during the turn, the talk is still ended.
    std::vector<TalkOption> options = step.Options;
    handler->DoFocus(true, -1, [ref, options, fnEndEvent = std::move(fnEndEvent)]() mutable {
        if (NPHandlerBase* h = ref.get())
            h->ShowChoice(options, std::move(fnEndEvent));
        else if (fnEndEvent)
            fnEndEvent();
    });
}

void NPManagerBase::ShowLog(bool isDebug, std::string_view msg) {
    if (isDebug) Engine::Debug::Log(msg);
}

// The first rule that applies wins: a close-up that blocks the point gives Unknown, then comes the
// row's own cursor, then the eye while the flow waits for a click, then the action a tap would
// give. An OS_Lower action gives NPO_Eye and a Puzzle action NPO_Check, while Talk stays Unknown.
// The result is stored for GetCurrentCursor.
UI::CursorTarget NPManagerBase::GetCursorTarget(std::string_view key) {
    UI::CursorTarget target = UI::CursorTarget::Unknown;
    CloseUp::CloseupManager* closeups =
        CloseUp::CloseupManager::IsDestroyed() ? nullptr : CloseUp::CloseupManager::I();
    if (closeups && closeups->IsBlockByCloseupRule(key)) {
        target = UI::CursorTarget::Unknown;
    } else if (UI::CursorTarget own = GetNPInfo(key).Cursor.GetCursorTarget();
               own != UI::CursorTarget::Unknown) {
        target = own;
    } else if (IsCurrentFlow(GameFlow::GameFlowType::NP_Click, key)) {
        target = UI::CursorTarget::NPO_Eye;
    } else {
        switch (GetStepAction(key).Type) {
            case ActionType::Flag:
            case ActionType::OS_Lower:
                target = UI::CursorTarget::NPO_Eye;
                break;
            case ActionType::Puzzle:
                target = UI::CursorTarget::NPO_Check;
                break;
            case ActionType::Panorama_Enter_Walk:
            case ActionType::Panorama_Enter_NormalFade:
                target = UI::CursorTarget::NPO_Move;
                break;
            default:
                break;
        }
    }
    auto it = m_cursors.find(key);
    if (it == m_cursors.end())
        m_cursors.emplace(std::string(key), target);
    else
        it->second = target;
    return target;
}

// Returns the last stored result without working it out again, so it can lag behind the point's
// state; a key that GetCursorTarget was not asked about gives Unknown.
UI::CursorTarget NPManagerBase::GetCurrentCursor(std::string_view key) const {
    auto it = m_cursors.find(key);
    return it == m_cursors.end() ? UI::CursorTarget::Unknown : it->second;
}

}  // namespace Tarn
