// The save replay of GameFlowController. The save keeps only the flow record; flags, items, the
// talk, transfer and puzzle states, the HUD switches and the music are rebuilt at each chapter
// entry by replaying the actions behind the saved position, with the dispatcher listening so
// that every raised message is handled at once, in replay order.
#include <algorithm>
#include <string>
#include <vector>

#include "game/GameFlow/GameFlowController.h"
#include "game/Items/ItemRepository.h"
#include "game/NPs/NPManager.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Talk/TalkManager.h"
#include "game/Transfer/TransferManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;
using GameFlow::GameFlowType;
using Utilities::AudioAction;
using Utilities::DomainEvents;

namespace {

bool IsReplayed(const GameFlow::GameFlowAction& action) {
    return action.IsNecessary || action.IsOverPass;
}

// Takes out one occurrence only, so duplicates keep their count: using "a" on {a, b, a} leaves {b,
// a}. A key that is not in the list changes nothing.
void RemoveFirst(std::vector<std::string>& items, const std::string& key) {
    auto it = std::find(items.begin(), items.end(), key);
    if (it != items.end()) items.erase(it);
}

// Plays the actions forward over the list, so the order of the actions matters. Within one action
// the gettings go in before the usings come out, so an item both got and used there leaves no
// trace.
void CollectItems(const GameFlow::GameFlowBase::ActionList& actions, std::vector<std::string>& items) {
    for (const auto& action : actions) {
        for (const Items::ItemFlowAction& getting : action->Gettings) items.push_back(getting.Key);
        for (const Items::ItemFlowAction& using_ : action->Usings) RemoveFirst(items, using_.Key);
    }
}

// Sends the off state as well as the on state, so a listener still showing something from before
// the load is told to end it.
void RaiseSwitch(ActionType type, bool isActive) {
    DomainEvents::Raise(
        std::make_shared<ActionEvent>(type, isActive ? ActionState::Start : ActionState::End, ""));
}

}  // namespace

// With no flow or no data both action lists stay empty, yet the rest still runs: the items are
// cleared, the four switches are raised as off and the callback is called.
void GameFlowController::LoadGameData(const std::shared_ptr<Common::FlowData>& _data,
                                      const std::function<void()>& _fnComplete) {
    AddEventListener();
    GameFlow::GameFlowBase::ActionList passed;
    GameFlow::GameFlowBase::ActionList current;
    if (GameFlow::GameFlowBase* flow = GameFlow(); flow && _data) {
        passed = flow->GetPassChapterAction(*_data);
        current = flow->GetCurrentChapterAction(*_data);
    }

    // Passed chapters restore only their state. Their results, music and display switches are not
    // looked at, since those are taken from the current chapter alone.
    for (const auto& action : passed)
        if (IsReplayed(*action)) UpdateActionState(*action);

    // These three hold the latest message of their kind. A later action overwrites an earlier one,
    // so only the final message is raised after the loop instead of each in turn.
    EventPtr lookAt, letterBox, puzzle;
    bool isCamera = false, isItemStorage = false, isLetterBox = false, isOverlay = false;
    ActionType letterBoxType = ActionType::LetterBox_Common;
    std::vector<std::shared_ptr<Utilities::AudioEvent>> music;
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    for (const auto& action : current) {
        if (!IsReplayed(*action)) continue;
        UpdateActionState(*action);
        music.insert(music.end(), action->Audios.begin(), action->Audios.end());
        CheckResultEvent(action->Results, lookAt, letterBox, puzzle);
        for (const Items::ItemFlowAction& getting : action->Gettings)
            CheckResultEvent(getting.Actions, lookAt, letterBox, puzzle);
        for (const Items::ItemFlowAction& using_ : action->Usings)
            CheckResultEvent(using_.Actions, lookAt, letterBox, puzzle);
        // A puzzle held from an earlier action may be passed by a later one. If action 1 starts
        // puzzle P and action 3 is the Puzzle node for P, the check after action 3 drops it, so a
        // finished puzzle is not started again.
        if (puzzle && puzzles->IsPassOrSkipPuzzle(puzzle->Value)) puzzle.reset();
        // The four flags carry over from action to action, because an empty display list leaves
        // its flag as it was.
        CheckSystemDisplay(action->Camera, isCamera);
        CheckSystemDisplay(action->ItemStorage, isItemStorage);
        CheckSystemDisplay(action->LetterBox, isLetterBox);
        CheckSystemDisplay(action->Overlay, isOverlay);
        // Follows the last replayed action, even when that action has no letter box entry of its
        // own.
        letterBoxType = action->Type == GameFlowType::Cinema ? ActionType::LetterBox_Cinema
                                                             : ActionType::LetterBox_Common;
    }

    // The answers chosen, which no passed node tells.
    if (_data)
        for (const std::string& answer : std::vector<std::string>(_data->Answers))
            DomainEvents::Raise(std::make_shared<ActionEvent>(ActionType::Flag, ActionState::End, answer));

    if (lookAt) DomainEvents::Raise(lookAt);
    if (letterBox) DomainEvents::Raise(letterBox);
    if (!music.empty()) HandleMusicEvents(music);

    // Every action counts for the items, necessary or not.
    std::vector<std::string> items;
    // Passed chapters go first, because a using in the current chapter can only remove an item
    // already in the list.
    CollectItems(passed, items);
    CollectItems(current, items);
    Items::ItemRepository* repository = Items::ItemRepository::I();
    repository->Clear();
    repository->AddItem(items);

    // Raised after the replay, so these have the last word over any camera or storage message that
    // a result sent during the loop.
    RaiseSwitch(ActionType::CameraIcon, isCamera);
    RaiseSwitch(ActionType::ItemStorage, isItemStorage);
    RaiseSwitch(ActionType::Overlay, isOverlay);
    RaiseSwitch(letterBoxType, isLetterBox);

    // The held puzzle starts only after the items and switches are restored.
    if (puzzle) DomainEvents::Raise(puzzle);
    if (_fnComplete) _fnComplete();
}

// Marks one node as done without playing it. The managers are called directly, while a flag goes
// through the dispatcher; node types outside these four have no state to restore here.
void GameFlowController::UpdateActionState(const GameFlow::GameFlowAction& _action) {
    const std::string& value = _action.Value;
    switch (_action.Type) {
        case GameFlowType::Transfer:
            TransferManager::I()->PassTransfer(value);
            NPManager::I()->UpdateState(ActionEvent(ActionType::Transfer, ActionState::End, value));
            break;
        case GameFlowType::Puzzle:
            Puzzles::PuzzleManager::I()->PassPuzzle(value);
            NPManager::I()->UpdateState(ActionEvent(ActionType::Puzzle, ActionState::End, value));
            break;
        case GameFlowType::Talk:
            TalkManager::I()->PassTalk(value);
            NPManager::I()->UpdateState(ActionEvent(ActionType::Talk, ActionState::End, value));
            break;
        case GameFlowType::Flag:
            DomainEvents::Raise(std::make_shared<ActionEvent>(ActionType::Flag, ActionState::End, value));
            break;
        default:
            break;
    }
}

// The three references are written only when a matching result turns up, so what earlier calls
// found survives. Other messages are raised on the spot, in list order.
void GameFlowController::CheckResultEvent(const std::vector<Common::ResultEvent>& _results,
                                          EventPtr& lookAtAction, EventPtr& letterBoxAction,
                                          EventPtr& puzzleAction) {
    for (const Common::ResultEvent& result : _results) {
        if (!result.IsTriggerInStart) continue;
        const EventPtr& message = result.Action;
        switch (message->Type) {
            case ActionType::Unknown:
            case ActionType::OS_Lower:
            case ActionType::Queue_BackCommand_Delay:
            // Dropped here; the overlay is set from the display lists at the end of LoadGameData.
            case ActionType::Overlay:
                break;
            case ActionType::Flag:
                if (message->State != ActionState::Start) DomainEvents::Raise(message);
                break;
            case ActionType::Puzzle:
                if (message->State == ActionState::Start) {
                    // The start is held back for the end of the load, and only if the puzzle is
                    // still open.
                    if (!Puzzles::PuzzleManager::I()->IsPassOrSkipPuzzle(message->Value))
                        puzzleAction = message;
                } else {
                    // Any state other than Start counts as the puzzle being passed.
                    Puzzles::PuzzleManager::I()->PassPuzzle(message->Value);
                }
                break;
            case ActionType::LookAtNP:
            case ActionType::LookAtNP_Immediately:
                lookAtAction = message;
                break;
            case ActionType::LetterBox_Common:
            case ActionType::LetterBox_Cinema:
                letterBoxAction = message;
                break;
            default:
                DomainEvents::Raise(message);
                break;
        }
    }
}

// A single entry decides whatever its State. Among several, the first Exit entry wins, as the node
// has already been left; without one, the last entry does. An empty list keeps the incoming value.
void GameFlowController::CheckSystemDisplay(const std::vector<GameFlow::GameFlowSystemDisplay>& _list,
                                            bool& isActive) {
    if (_list.empty()) return;
    if (_list.size() == 1) {
        isActive = _list.front().IsActive;
        return;
    }
    for (const GameFlow::GameFlowSystemDisplay& entry : _list) {
        if (entry.State == GameFlow::FlowMode::Exit) {
            isActive = entry.IsActive;
            return;
        }
    }
    isActive = _list.back().IsActive;
}

// Folds the chapter's audio into at most one music start. Play A, volume 0.4, gives A at 0.4; play
// A, stop, play B gives only B; play A, stop starts nothing.
void GameFlowController::HandleMusicEvents(
    const std::vector<std::shared_ptr<Utilities::AudioEvent>>& _events) {
    if (_events.empty()) return;
    Utilities::AudioEvent music;
    music.Action = AudioAction::PlayBGM;
    music.Key = _events.front()->Key;
    music.CrossParam.Volume = 1;
    music.CrossParam.FadeTime = 0.5f;
    // Only a list that names music plays any: ambience, mixer and loop-sound events alone
    // would otherwise start their own key as music.
    bool hasMusic = false;
    for (const auto& event : _events) {
        switch (event->Action) {
            case AudioAction::PlayBGM:
            case AudioAction::CrossBGM:
            case AudioAction::VertMixBGM:
            case AudioAction::VertMixBGM_New:
                // Every kind of music start, crossfades and mixes included, is reduced to a plain
                // play. Its parameters replace the earlier ones whole, so a volume set before it
                // is lost.
                music.Action = AudioAction::PlayBGM;
                music.Key = event->Key;
                music.CrossParam = event->CrossParam;
                hasMusic = true;
                break;
            case AudioAction::SetVolumeBGM:
                music.CrossParam.Volume = event->CrossParam.Volume;
                break;
            case AudioAction::StopBGM:
                music.Action = AudioAction::StopBGM;
                music.CrossParam.FadeTime = event->CrossParam.FadeTime;
                hasMusic = true;
                break;
            case AudioAction::PlayStinger:
            // One-shot sounds belong to a moment already past and are not repeated.
            case AudioAction::PlaySFX:
                break;
            default:
                // The remaining kinds run at once, in list order, before the music starts.
                event->Execute();
                break;
        }
    }
    if (hasMusic && music.Action == AudioAction::PlayBGM) music.Execute();
}

}  // namespace Tarn
