/*
 * Runs one visit to a puzzle from entry to the event that reports its outcome. OnTransitionStart
 * takes the manager's state once and derives the enter type and back flags from it; the start
 * line, the leaving line and the state hooks all read that stored state, so it has to run before
 * them. Leaving by back press or AutoBack ends in BackProcess, solving ends in Complete, and each
 * waits for a time from the puzzle's row before raising its event.
 */
#include "game/Puzzles/PuzzleBase.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Items/OpenIngameUIEvent.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleBase> kPuzzleBaseComponent;

void RaiseAction(Common::ActionType type, Common::ActionState state, const std::string& value) {
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(type, state, value));
}
}  // namespace

// Null while there is no current branch.
PuzzleSetting* PuzzleBase::setting() const {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->Puzzle.get() : nullptr;
}

// The first row with this key wins. The result is null without a table or a matching row, so
// callers need a fallback: no line to show, or a wait of 0.
const PuzzleInfo* PuzzleBase::selfInfo() const {
    PuzzleSetting* table = setting();
    if (!table) return nullptr;
    for (const PuzzleInfo* info : table->Infos())
        if (info->Key() == m_key) return info;
    return nullptr;
}

PuzzleType PuzzleBase::puzzleTypeNew() const {
    const PuzzleInfo* info = selfInfo();
    return info ? info->puzzleType : PuzzleType::Normal;
}

Common::Chapter PuzzleBase::currentChapter() const {
    return Common::DeviceCacher::IngameChapter();
}

Engine::Task<void> PuzzleBase::OnEnter() {
    co_return;
}
Engine::Task<void> PuzzleBase::OnLeave() {
    co_return;
}
// The default always agrees; an override that yields false also stops AutoBack.
Engine::Task<bool> PuzzleBase::ReqeustToBack() {
    co_return true;
}
// A back press waits Exit_Click, while AutoBack waits Exit_Auto, so the two exits can be timed
// separately.
Engine::Task<void> PuzzleBase::OnBackStart() {
    const PuzzleInfo* info = selfInfo();
    co_await BackProcess(info ? info->Time.Exit_Click : 0.0f);
}

// Nothing in this class activates the object again.
void PuzzleBase::Init() {
    gameObject()->SetActive(false);
}

void PuzzleBase::OnTransitionStart() {
    PuzzleManager* manager = PuzzleManager::IsDestroyed() ? nullptr : PuzzleManager::I();
    // The state is fixed for the visit here: if the manager's state changes later, the lines and
    // hooks still follow the state at entry.
    m_enterState = manager ? manager->GetState(m_key) : PuzzleState::Unknown;
    if (const PuzzleInfo* info = selfInfo()) {
        switch (m_enterState) {
            case PuzzleState::Before:
                m_enterType = info->Enter.Before;
                break;
            case PuzzleState::Current:
                m_enterType = info->Enter.Current;
                break;
            case PuzzleState::After:
                m_enterType = info->Enter.After;
                break;
            default:
                break;  // Skip, Unknown: the previous visit's type stays
        }
    }
    switch (m_enterType) {
        case PuzzleEnterType::Hidden:
        case PuzzleEnterType::AutoBack:
            displayBackButton = enabledBackFunction = false;
            break;
        case PuzzleEnterType::BackButton:
        case PuzzleEnterType::CloseButton:
        case PuzzleEnterType::SemiTransparent:
            displayBackButton = enabledBackFunction = true;
            break;
        // Both flags keep the values they had before this visit.
        case PuzzleEnterType::NoEntry:
            break;
    }
}

// The start line is raised first, so on an AutoBack visit it comes before the leaving line.
void PuzzleBase::OnTransitionEnd() {
    ShowStartOS();
    HandleEnterTypeEvents().Forget();
}

// Acts only for AutoBack; for the other enter types the visit goes on until the player leaves or
// solves the puzzle.
Engine::Task<void> PuzzleBase::HandleEnterTypeEvents() {
    if (m_enterType != PuzzleEnterType::AutoBack) co_return;
    bool accepted = co_await ReqeustToBack();
    if (!accepted) co_return;
    const PuzzleInfo* info = selfInfo();
    co_await BackProcess(info ? info->Time.Exit_Auto : 0.0f);
}

Engine::Task<void> PuzzleBase::OnCompleted() {
    co_return;
}

// Calls at most one hook. Before OnTransitionStart has run the state is still Unknown and no hook
// is called.
void PuzzleBase::RaisePuzzleStateEvents() {
    switch (m_enterState) {
        case PuzzleState::Before:
            BeforePuzzle();
            break;
        case PuzzleState::Current:
            CurrentPuzzle();
            break;
        case PuzzleState::After:
            AfterPuzzle();
            break;
        default:
            break;
    }
}

void PuzzleBase::ShowOS(const std::string& textKey) {
    // A row can leave a text key blank to stay silent at that moment.
    if (textKey.empty()) return;
    RaiseAction(Common::ActionType::OS_Lower, Common::ActionState::Start, textKey);
}

void PuzzleBase::ShowStartOS() {
    const PuzzleInfo* info = selfInfo();
    if (!info) return;
    switch (m_enterState) {
        case PuzzleState::Before:
            ShowOS(info->osData.Before_Start);
            break;
        case PuzzleState::Current:
            ShowOS(info->osData.Current_Start);
            break;
        case PuzzleState::After:
            ShowOS(info->osData.After_Start);
            break;
        default:
            break;
    }
}

// Picks the line for leaving unsolved. A visit entered as Current gets Current_Pending here,
// because Current_End belongs to Complete.
void PuzzleBase::ShowPendOS() {
    const PuzzleInfo* info = selfInfo();
    if (!info) return;
    switch (m_enterState) {
        case PuzzleState::Before:
            ShowOS(info->osData.Before_End);
            break;
        case PuzzleState::Current:
            ShowOS(info->osData.Current_Pending);
            break;
        case PuzzleState::After:
            ShowOS(info->osData.After_End);
            break;
        default:
            break;
    }
}

void PuzzleBase::ShowOS_Failure() {
    if (const PuzzleInfo* info = selfInfo()) ShowOS(info->osData.Current_Failure);
}

void PuzzleBase::ShowOS_FinalStep() {
    if (const PuzzleInfo* info = selfInfo()) ShowOS(info->osData.Current_FinalStep);
}

void PuzzleBase::Complete() {
    // A solved puzzle cannot be backed out of: a back press during the wait would also report
    // Pending.
    displayBackButton = false;
    enabledBackFunction = false;
    const PuzzleInfo* info = selfInfo();
    if (info) ShowOS(info->osData.Current_End);
    // Without a row the wait is 0, but End is still raised, so the flow learns of the solution
    // either way.
    CompleteAfter(info ? info->Time.Exit_Auto : 0.0f).Forget();
}

Engine::Task<void> PuzzleBase::CompleteAfter(float seconds) {
    co_await Engine::Delay(seconds, false);
    RaiseAction(Common::ActionType::Puzzle, Common::ActionState::End, m_key);
}

// The line goes out at once and Pending only after the wait: with a delay of 1.5, Pending follows
// 1.5 seconds after the line. The button is hidden first so that it does not show during the wait.
Engine::Task<void> PuzzleBase::BackProcess(float delayPendStart) {
    displayBackButton = false;
    ShowPendOS();
    co_await Engine::Delay(delayPendStart, false);
    RaiseAction(Common::ActionType::Puzzle, Common::ActionState::Pending, m_key);
}

void PuzzleBase::OnNorthButton() {
    Utilities::DomainEvents::Raise(SwitchItemUIEvent{});
}

void PuzzleBase::OnOptionButton() {
    Utilities::DomainEvents::Raise(OpenIngameUIEvent{});
}

void PuzzleBase::Reflect(Engine::TypeBuilder<PuzzleBase>& t) {
    t.Field("Key", &PuzzleBase::m_key);
    // Complete is virtual, so a call through this pointer runs the subclass's override.
    t.Method("Complete", &PuzzleBase::Complete);
}

}  // namespace Tarn::Puzzles
