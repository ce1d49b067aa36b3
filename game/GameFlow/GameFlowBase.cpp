#include "game/GameFlow/GameFlowBase.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "audio/VixAudioManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "framework/Utilities/EnumHelper.h"
#include "game/Analytics/Demo/FlowEndAnalyticsEvent.h"
#include "game/Analytics/Demo/FlowStartAnalyticsEvent.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Flags/FlagManager.h"
#include "game/Items/ItemRepository.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/VixAudios/CinemaAudioEvent.h"
#include "game/Utilities/VixAudios/ItemAudioEvent.h"
#include "game/Utilities/VixAudios/PuzzleAudioEvent.h"

namespace Tarn::GameFlow {

using Common::ActionEvent;
using Common::ActionState;
using Common::ActionType;
using Utilities::DomainEvents;

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool HoldsId(const GameFlowBase::IdList& ids, int32_t id) {
    return std::any_of(ids.begin(), ids.end(), [id](const auto& x) { return x && x->Id == id; });
}

void RemoveId(GameFlowBase::IdList& ids, int32_t id) {
    auto it = std::find_if(ids.begin(), ids.end(), [id](const auto& x) { return x && x->Id == id; });
    if (it != ids.end()) ids.erase(it);
}

int32_t StepKey(int32_t id) {
    return id / GameFlowId::OFFSET_STEP;
}

}  // namespace

// ---- construction

GameFlowBase::GameFlowBase(Branchs::Branch branch, std::shared_ptr<GameFlowSetting> setting)
    : FlowBranch(branch), m_setting(std::move(setting)) {
    DomainEvents::Register<Utilities::ItemAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Register<Utilities::CinemaAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Register<Utilities::PuzzleAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Register<Utilities::AudioEventSenderBase, &GameFlowBase::TryTriggerAudioEvent>(this);
}

GameFlowBase::~GameFlowBase() {
    DomainEvents::Unregister<Utilities::ItemAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Unregister<Utilities::CinemaAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Unregister<Utilities::PuzzleAudioEvent, &GameFlowBase::TryTriggerAudioEvent>(this);
    DomainEvents::Unregister<Utilities::AudioEventSenderBase, &GameFlowBase::TryTriggerAudioEvent>(this);
}

// ---- type tables

ActionType GameFlowBase::GetStartActionType(GameFlowType type) {
    switch (type) {
        case GameFlowType::Panorama:
            return ActionType::Panorama_Enter_NormalFade;
        case GameFlowType::Transfer:
            return ActionType::Transfer;
        case GameFlowType::NP_Click:
            return ActionType::NP_Click;
        case GameFlowType::Puzzle:
            return ActionType::Puzzle;
        case GameFlowType::Cinema:
            return ActionType::Cinema;
        case GameFlowType::Talk:
            return ActionType::Talk;
        case GameFlowType::Flag:
            return ActionType::Flag;
        default:
            return ActionType::Unknown;
    }
}

GameFlowType GameFlowBase::GetFlowType(ActionType type) {
    switch (type) {
        case ActionType::Panorama_Enter_Walk:
        case ActionType::Panorama_End:
        case ActionType::Panorama_Enter_NormalFade:
            return GameFlowType::Panorama;
        case ActionType::Transfer:
            return GameFlowType::Transfer;
        case ActionType::NP_Click:
            return GameFlowType::NP_Click;
        case ActionType::Puzzle:
            return GameFlowType::Puzzle;
        case ActionType::Cinema:
            return GameFlowType::Cinema;
        case ActionType::Talk:
            return GameFlowType::Talk;
        case ActionType::Flag:
            return GameFlowType::Flag;
        default:
            return GameFlowType::Unknown;
    }
}

// ---- node table

void GameFlowBase::AddToTable(const std::shared_ptr<GameFlowInfo>& info) {
    int32_t id = info->GameFlowId->Id;
    if (m_byId.count(id)) return;  // the first node of an id wins
    m_byId.emplace(id, info);
    m_infos.push_back(info);
    m_byStep[StepKey(id)].push_back(info);
    for (int32_t unlock : info->UnlockIds) {
        auto& waiting = m_byUnlock[unlock];
        if (std::find(waiting.begin(), waiting.end(), info) == waiting.end()) waiting.push_back(info);
    }
}

std::shared_ptr<GameFlowInfo> GameFlowBase::Find(int32_t id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

std::shared_ptr<GameFlowInfo> GameFlowBase::GetInfo(const IdPtr& id) {
    if (!id) return nullptr;
    return GetInfo(id->Id);
}

std::shared_ptr<GameFlowInfo> GameFlowBase::GetInfo(int32_t id) {
    if (id == 0) return nullptr;
    if (auto info = Find(id)) return info;
    LoadChapter(static_cast<Common::Chapter>(id / GameFlowId::OFFSET_CHAPTER));
    return Find(id);
}

void GameFlowBase::LoadChapter(Common::Chapter chapter) {
    if (m_setting) {
        for (const auto& info : m_setting->GetGameFlowInfo(chapter)) {
            if (!info || !info->GameFlowId) continue;
            AddToTable(info);
            Find(info->GameFlowId->Id)->Init(0);
        }
    }
    Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Is_Chapter1,
                                               chapter == Common::Chapter::Ch1);
}

void GameFlowBase::LoadChapter(const Common::FlowData& record) {
    Common::Chapter chapter = record.Chapter();
    int32_t recordId = record.RecordId->Id;
    if (m_setting) {
        for (const auto& info : m_setting->GetGameFlowInfo(chapter)) {
            if (!info || !info->GameFlowId) continue;
            AddToTable(info);
            int32_t id = info->GameFlowId->Id;
            Find(id)->Init(id == recordId ? record.Pointer() : 0);
        }
    }
    Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Is_Chapter1,
                                               chapter == Common::Chapter::Ch1);
}

// ---- graph queries

GameFlowState GameFlowBase::GetState(int32_t id, const std::vector<int32_t>& unlockIds,
                                     const std::vector<int32_t>& passedIds) {
    if (Contains(passedIds, id)) return GameFlowState::Completed;
    for (int32_t unlock : unlockIds)
        if (!Contains(passedIds, unlock)) return GameFlowState::Lock;
    return GameFlowState::Running;
}

GameFlowBase::IdList GameFlowBase::GetFlows(Common::Chapter chapter, int32_t step) {
    IdList flows;
    auto it = m_byStep.find(
        static_cast<int32_t>(chapter) * (GameFlowId::OFFSET_CHAPTER / GameFlowId::OFFSET_STEP) + step);
    if (it == m_byStep.end() || !m_data) return flows;
    for (const auto& info : it->second)
        if (GetState(info->GameFlowId->Id, info->UnlockIds, m_data->PassGroups) == GameFlowState::Running)
            flows.push_back(info->GameFlowId);
    std::stable_sort(flows.begin(), flows.end(),
                     [](const IdPtr& a, const IdPtr& b) { return a->Id < b->Id; });
    return flows;
}

GameFlowBase::IdList GameFlowBase::GetNextFlows() {
    IdList flows = GetFlows(m_data->Chapter(), m_data->Step() + 1);
    if (!flows.empty()) return flows;
    Common::Chapter next = Basalt::EnumHelper::Next(m_data->Chapter());
    LoadChapter(next);
    return GetFlows(next, 1);
}

GameFlowBase::IdPtr GameFlowBase::GetTargetFlow(const IdList& ids, bool isOnlyAuto, const IdPtr& ignoreId) {
    int32_t ignore = ignoreId ? ignoreId->Id : 0;
    IdPtr first;
    for (const IdPtr& id : ids) {
        if (!id || (ignore != 0 && id->Id == ignore)) continue;
        if (!first) first = id;
        auto info = GetInfo(id);
        ActionPtr action = info ? info->CurrentAction() : nullptr;
        if (action && action->IsAuto) return id;
    }
    return isOnlyAuto ? nullptr : first;
}

void GameFlowBase::GetNextStep() {
    if (CurrentFlows.size() == 1)
        NextStepId = GetTargetFlow(NextFlows, false, nullptr);
    else
        NextStepId = GetTargetFlow(CurrentFlows, false, CurrentStepId);
}

GameFlowBase::IdPtr GameFlowBase::GetGameFlowId(const ActionEvent& message, ActionPtr& action) {
    action = nullptr;
    GameFlowType type = GetFlowType(message.Type);
    if (type != GameFlowType::Unknown) {
        for (size_t i = 0; i < CurrentFlows.size(); ++i) {
            IdPtr id = CurrentFlows[i];
            auto info = GetInfo(id);
            ActionPtr current;
            if (info && info->IsCurrentAction(type, message.Value, current)) {
                action = current;
                return id;
            }
        }
    }
    return std::make_shared<GameFlowId>();
}

GameFlowBase::IdList GameFlowBase::GetUnlockFlowId(const IdPtr& id) {
    IdList list;
    if (!id) return list;
    auto it = m_byUnlock.find(id->Id);
    if (it == m_byUnlock.end()) return list;
    for (const auto& info : it->second) {
        bool open = true;
        if (info->UnlockIds.size() > 1)
            for (int32_t other : info->UnlockIds)
                if (other != id->Id && !Contains(m_data->PassGroups, other)) open = false;
        if (open) list.push_back(info->GameFlowId);
    }
    return list;
}

// ---- run to completion

template <class Body>
void GameFlowBase::RunToCompletion(Body&& body) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(m_depth);
        body();
    }
    if (m_depth == 0 && !m_draining) DrainOutbox();
}

void GameFlowBase::Post(std::function<void()> raise) {
    if (IsRunning())
        m_outbox.push_back(std::move(raise));
    else
        raise();
}

void GameFlowBase::DrainOutbox() {
    m_draining = true;
    while (!m_outbox.empty()) {
        std::function<void()> next = std::move(m_outbox.front());
        m_outbox.pop_front();
        // One message that fails must not keep the rest of the completion from being raised.
        try {
            next();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[GameFlow] a flow message failed: ") + e.what());
        }
    }
    m_draining = false;
}

bool GameFlowBase::IsOpenWith(const IdPtr& id, const ActionPtr& action) {
    if (!id || !HoldsId(CurrentFlows, id->Id)) return false;
    auto info = GetInfo(id);
    return info && info->CurrentAction() == action;
}

// ---- walking

void GameFlowBase::Init(std::shared_ptr<Common::FlowData> record) {
    ++m_stepSerial;
    m_starting.clear();
    m_outbox.clear();
    m_savePending = false;
    m_data = std::move(record);
    if (!m_data) m_data = std::make_shared<Common::FlowData>();
    LoadChapter(*m_data);
    CurrentFlows = GetFlows(m_data->Chapter(), m_data->Step());
    NextFlows = GetNextFlows();
    CurrentStepId = GetTargetFlow(CurrentFlows, false, nullptr);
    GetNextStep();
}

void GameFlowBase::NextFlow(int32_t targetId) {
    RunToCompletion([&] { NextFlowNow(targetId); });
}

void GameFlowBase::NextFlowNow(int32_t targetId) {
    if (IsLocked) return;
    if (!m_data || IsGameOver()) {
        Post([this] { GameOver(); });  // after the save of the completion that ended the story
        return;
    }
    if (CurrentFlows.empty()) {
        IdPtr next = NextFlows.front();
        Common::Chapter old = m_data->Chapter();
        UpdateFlowData(next, targetId);
        if (next->Chapter() != old) {
            // Reported once this completion is done; the continuation is a call from outside.
            Common::Chapter chapter = next->Chapter();
            uint64_t serial = m_stepSerial;
            Post([this, old, chapter, serial] {
                std::function<void()> continuation = [this, serial] {
                    if (serial != m_stepSerial || IsLocked) return;  // reset, moved on or stopped meanwhile
                    RunToCompletion([this] { ActionCurrentFlows(); });
                };
                ChangeChapterEvent.Invoke(old, chapter, continuation);
            });
            return;
        }
    }
    ActionCurrentFlows();
}

void GameFlowBase::UpdateFlowData(const IdPtr& next, int32_t targetId) {
    ++m_stepSerial;
    m_data->RecordId = next;
    m_data->PassGroups.clear();
    bool isRecord = false;
    if (targetId != 0)
        if (auto target = GetInfo(targetId)) isRecord = target->IsRecord;
    RaiseSaveData(isRecord);
    CurrentFlows = std::move(NextFlows);
    NextFlows = GetNextFlows();
}

void GameFlowBase::RaiseSaveData(bool isRecord) {
    // One save per completion, written after its bookkeeping: the record as the completion left
    // it, kept or not as its last change says.
    m_saveIsRecord = isRecord;
    if (m_savePending) return;
    m_savePending = true;
    Post([this] {
        m_savePending = false;
        if (m_data) SaveDataEvent.Invoke(m_data, m_saveIsRecord);
    });
}

void GameFlowBase::ActionCurrentFlows() {
    const uint64_t serial = m_stepSerial;
    std::vector<std::pair<IdPtr, ActionPtr>> startList;
    // By index, reading the list afresh: a completion inside the pass may change it.
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        IdPtr id = CurrentFlows[i];
        auto info = GetInfo(id);
        ActionPtr action = info ? info->CurrentAction() : nullptr;
        DomainEvents::Raise(Analytics::Demo::FlowStartAnalyticsEvent{id, action});
        if (!action || action->IsTrigger() || m_starting.count(action.get())) continue;
        if (action->Type == GameFlowType::Flag) {
            action->SetIsTrigger(true);
            if (Flag::FlagManager::I()->IsTrue(action->Value)) OnGameFlowEnd(id, action);
        } else if (action->Type == GameFlowType::GameFlow) {
            action->SetIsTrigger(true);
            OnGameFlowEnd(id, action);
        } else if (action->IsAuto) {
            m_starting.insert(action.get());
            startList.emplace_back(id, action);
        }
        EnterFlowEvent.Invoke(id, action);
        // The completion moved to another step, and its own scan has covered that one.
        if (serial != m_stepSerial) break;
    }
    if (serial == m_stepSerial) {
        CurrentStepId = GetTargetFlow(CurrentFlows, false, nullptr);
        GetNextStep();
    }
    for (auto& [id, action] : startList) {
        Post([this, id = id, action = action] {
            m_starting.erase(action.get());
            if (!IsOpenWith(id, action) || action->IsTrigger()) return;
            StartAction(action);
            action->SetIsTrigger(true);
        });
    }
}

void GameFlowBase::StartAction(const ActionPtr& action) {
    ActionType type = GetStartActionType(action->Type);
    if (type == ActionType::Unknown) return;
    DomainEvents::Raise(std::make_shared<ActionEvent>(type, ActionState::Start, action->Value));
    action->TriggerAudioEvent("Start");
}

void GameFlowBase::ApplyItemsAndDisplays(const ActionPtr& action, FlowMode mode) {
    // A node's Usings take only what is still held: the drop on its puzzle's target has usually
    // used the item up already, and removing it again would raise its use events twice. The
    // Usings stay in the data for the save replay, which rebuilds the held items from them.
    Items::ItemRepository* items = Items::ItemRepository::I();
    for (const Items::ItemFlowAction& use : action->Usings)
        if (use.Mode == mode && items->HasItem(use.Key)) items->RemoveItem(use.Key);
    Items::ItemRepository::I()->AddItem(action->Gettings, mode);
    GameFlowAction::TriggerSystemDisplayEvent(action->Camera, mode, ActionType::CameraIcon);
    GameFlowAction::TriggerSystemDisplayEvent(action->ItemStorage, mode, ActionType::ItemStorage);
    GameFlowAction::TriggerSystemDisplayEvent(action->LetterBox, mode, action->GetActionTypeOfLetterBox());
    GameFlowAction::TriggerSystemDisplayEvent(action->Overlay, mode, ActionType::Overlay);
}

void GameFlowBase::Enter(const std::shared_ptr<ActionEvent>& message) {
    if (!message || IsLocked) return;
    RunToCompletion([&] {
        ActionPtr action;
        IdPtr id = GetGameFlowId(*message, action);
        if (id->IsNull()) return;
        EnteringStepId = id;
        CurrentStepId = id;
        GetNextStep();
        // An automatic action is entered from inside its own start, before it is marked.
        if (!action->IsTrigger()) ApplyItemsAndDisplays(action, FlowMode::Enter);
        PreloadResources(NextFlows, false);
    });
}

void GameFlowBase::Pending(const std::shared_ptr<ActionEvent>& message) {
    if (!message || IsLocked) return;
    ActionPtr action;
    IdPtr id = GetGameFlowId(*message, action);
    if (!id->IsNull() && EnteringStepId && EnteringStepId->Id == id->Id) EnteringStepId = nullptr;
}

void GameFlowBase::Exit(const std::shared_ptr<ActionEvent>& message) {
    if (!message || IsLocked) return;
    RunToCompletion([&] {
        ActionPtr action;
        IdPtr id = GetGameFlowId(*message, action);
        if (id->IsNull()) return;
        if (EnteringStepId && EnteringStepId->Id == id->Id) EnteringStepId = nullptr;
        ApplyItemsAndDisplays(action, FlowMode::Exit);
        auto info = GetInfo(id);
        if (info && info->IsActionEnd()) {
            RelockFlows(id);
            UnlockFlows(id);
        }
    });
}

void GameFlowBase::OnCompleted(const std::shared_ptr<ActionEvent>& message) {
    if (!message || IsLocked) return;
    RunToCompletion([&] {
        ActionPtr action;
        IdPtr id = GetGameFlowId(*message, action);
        if (id->IsNull() || !action || action->Mode() == GameFlowActionMode::Completed) return;
        OnGameFlowEnd(id, action);
        DomainEvents::Raise(Analytics::Demo::FlowEndAnalyticsEvent{id, message});
    });
}

void GameFlowBase::OnGameFlowEnd(const IdPtr& id, const ActionPtr& action) {
    if (auto info = GetInfo(id)) info->PassAction(action);
    PrevStepId = id;
    PrevAction = action;
    SetPassAndTriggerResult(id, action);
}

void GameFlowBase::SetPassAndTriggerResult(const IdPtr& id, const ActionPtr& action) {
    const auto& results = action->Results;
    for (size_t i = 0; i < results.size(); ++i) {
        if (results[i].Action && results[i].Action->Type == ActionType::Panorama_Enter_Walk) {
            WalkThenResult(this, m_lifetime.State(), id, action, i).Forget();
            return;
        }
    }
    ActionResult(id, results, action, nullptr);
}

Engine::Task<void> GameFlowBase::WalkThenResult(GameFlowBase* self, std::weak_ptr<Engine::ObjState> life,
                                                IdPtr id, ActionPtr action, size_t walk) {
    std::string panorama = action->Results[walk].Action->Value;
    try {
        Panoramas::PanoramaManager* manager = Panoramas::PanoramaManager::I();
        if (!manager)
            throw Engine::InvalidOperationException("Error : Target Paranomic '" + panorama +
                                                    "' is not set up yet!!");
        co_await manager->SwitchPanorama(panorama, 0);
    } catch (const std::exception& e) {
        // A failed walk still lets the flow go on: the other results and the completion run.
        Engine::Debug::LogError(e.what());
    }
    auto alive = life.lock();
    if (!alive || !alive->alive || self->IsLocked) co_return;
    self->RunToCompletion([&] { self->ActionResult(id, action->Results, action, &action->Results[walk]); });
}

void GameFlowBase::ActionResult(const IdPtr& id, const std::vector<Common::ResultEvent>& results,
                                const ActionPtr& action, const Common::ResultEvent* except) {
    for (size_t i = 0; i < results.size(); ++i)
        if (&results[i] != except && results[i].Action) {
            std::shared_ptr<ActionEvent> message = results[i].Action;
            Post([message] { DomainEvents::Raise(message); });
        }
    auto info = GetInfo(id);
    if (info && !info->CurrentAction()) {
        RemoveId(CurrentFlows, id->Id);
        m_data->PassGroups.push_back(id->Id);
        RaiseSaveData(info->IsRecord);
    }
    bool anyNecessary = false;
    for (size_t i = 0; i < CurrentFlows.size() && !anyNecessary; ++i) {
        auto open = GetInfo(CurrentFlows[i]);
        ActionPtr current = open ? open->CurrentAction() : nullptr;
        anyNecessary = current && current->IsNecessary;
    }
    if (!anyNecessary) {
        // Nothing open needs more: the rest is skipped, not recorded as passed.
        for (size_t i = 0; i < CurrentFlows.size(); ++i) SkipCurrentFlows(CurrentFlows[i]);
        CurrentFlows.clear();
    }
    Done(id, action);
}

void GameFlowBase::Done(const IdPtr& id, const ActionPtr& action) {
    action->TriggerAudioEvent("End");
    NextFlow(id->Id);
}

void GameFlowBase::SkipCurrentFlows(const IdPtr& id) {
    auto info = GetInfo(id);
    if (!info) return;
    for (size_t i = static_cast<size_t>(std::max(0, info->Pointer())); i < info->Actions.size(); ++i) {
        const ActionPtr& action = info->Actions[i];
        if (action && action->Type == GameFlowType::Puzzle) {
            auto skip = std::make_shared<ActionEvent>(ActionType::Puzzle, ActionState::Skip, action->Value);
            Post([skip] { DomainEvents::Raise(skip); });
        }
    }
}

void GameFlowBase::RelockFlows(const IdPtr& id) {
    auto info = GetInfo(id);
    if (!info || info->IsRelock()) return;
    info->SetIsRelock(true);
    auto relocked = [&](const IdPtr& other) {
        auto otherInfo = GetInfo(other);
        return otherInfo && Contains(otherInfo->RelockIds, id->Id);
    };
    if (std::none_of(CurrentFlows.begin(), CurrentFlows.end(), relocked)) return;
    IdList snapshot = CurrentFlows;
    for (const IdPtr& other : snapshot) {
        if (!relocked(other)) continue;
        Engine::Debug::Log("移除 " + std::to_string(other->Id));
        SkipCurrentFlows(other);
        RemoveId(CurrentFlows, other->Id);
    }
}

void GameFlowBase::UnlockFlows(const IdPtr& id) {
    auto info = GetInfo(id);
    if (!info || info->IsUnlock()) return;
    info->SetIsUnlock(true);
    IdList list = GetUnlockFlowId(id);
    for (const IdPtr& other : list)
        if (!HoldsId(CurrentFlows, other->Id)) CurrentFlows.push_back(other);
    std::stable_sort(CurrentFlows.begin(), CurrentFlows.end(),
                     [](const IdPtr& a, const IdPtr& b) { return a->Id < b->Id; });
    GetNextStep();
    PreloadResources(list, false);
}

void GameFlowBase::Clear() {
    ++m_stepSerial;
    m_starting.clear();
    m_outbox.clear();
    m_savePending = false;
    m_data = nullptr;
    m_infos.clear();
    m_byId.clear();
    m_byStep.clear();
    m_byUnlock.clear();
    CurrentFlows.clear();
    NextFlows.clear();
    EnteringStepId = CurrentStepId = NextStepId = PrevStepId = nullptr;
    PrevAction = nullptr;
    Engine::Resources::UnloadUnusedAssets();
}

void GameFlowBase::GameOver() {
    GameOverEvent.Invoke();
}

void GameFlowBase::NextChapter() {
    if (IsGameOver() || !m_data) {
        GameOver();
        return;
    }
    Common::Chapter current = m_data->Chapter();
    Common::Chapter next = Basalt::EnumHelper::Next(current);
    CurrentFlows.clear();
    NextFlows.clear();
    LoadChapter(next);
    NextFlows = GetFlows(next, 1);
    ++m_stepSerial;
    uint64_t serial = m_stepSerial;
    std::function<void()> continuation = [this, serial] {
        if (serial != m_stepSerial || IsLocked) return;
        RunToCompletion([this] { ActionCurrentFlows(); });
    };
    ChangeChapterEvent.Invoke(current, next, continuation);
}

// ---- look-ahead and preloading

GameFlowBase::ActionPtr GameFlowBase::PreviewNextAction(const IdPtr& currentId, bool isOnlyAuto) {
    IdPtr rtnId;
    int32_t index = 0;
    return PreviewNextAction(currentId, isOnlyAuto, rtnId, index);
}

GameFlowBase::ActionPtr GameFlowBase::PreviewNextAction(const IdPtr& currentId, bool isOnlyAuto, IdPtr& rtnId,
                                                        int32_t& index) {
    if (!currentId || currentId->IsNull()) return nullptr;
    auto info = GetInfo(currentId);
    if (!info) return nullptr;
    if (ActionPtr next = info->PreviewNextAction()) {
        if (next->IsAuto) {
            rtnId = currentId;
            index = currentId->Pointer() + 2;
        }
        return next;
    }
    auto handOut = [&](const IdPtr& target) -> ActionPtr {
        rtnId = target;
        index = target->Pointer() + 1;
        auto node = GetInfo(target);
        return node ? node->CurrentAction() : nullptr;
    };
    IdList unlocked = GetUnlockFlowId(currentId);
    if (!unlocked.empty()) {
        IdPtr target = GetTargetFlow(unlocked, isOnlyAuto, nullptr);
        if (target && !target->IsNull()) return handOut(target);
    }
    IdPtr target = CurrentFlows.size() >= 2 ? GetTargetFlow(CurrentFlows, isOnlyAuto, currentId)
                                            : GetTargetFlow(NextFlows, isOnlyAuto, nullptr);
    if (target && !target->IsNull()) return handOut(target);
    return nullptr;
}

bool GameFlowBase::IsCurrentFlow(GameFlowType type, std::string_view value) {
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        auto info = GetInfo(CurrentFlows[i]);
        ActionPtr action;
        if (info && info->IsCurrentAction(type, value, action)) return true;
    }
    return false;
}

GameFlowBase::IdPtr GameFlowBase::GetTransferEnterPanorama(std::string_view panorama) {
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        auto info = GetInfo(CurrentFlows[i]);
        ActionPtr action = info ? info->CurrentAction() : nullptr;
        if (action && action->Value == panorama) return CurrentFlows[i];
    }
    return std::make_shared<GameFlowId>();
}

bool GameFlowBase::IsSame(const IdPtr& a, const IdPtr& b) {
    return a && b && a->Id != 0 && a->Id == b->Id;
}

bool GameFlowBase::IsEmpty(const IdPtr& id) {
    return !id || id->Id == 0;
}

void GameFlowBase::PreloadCurrentFlows() {
    PreloadResources(CurrentFlows, true);
}

void GameFlowBase::PreloadNextFlows() {
    PreloadResources(NextFlows, false);
}

void GameFlowBase::PreloadCinema(const std::string& key) {
    Cinemas::CinemaManager* cinemas = Cinemas::CinemaManager::I();
    if (!cinemas) return;
    cinemas->Load(key, [key] {
        if (Cinemas::CinemaManager* manager = Cinemas::CinemaManager::I()) {
            manager->Prepare(key, {});
            manager->PreloadCinemaSounds(key);
        }
    });
}

void GameFlowBase::PreloadResources(const IdList& ids, bool skipAutomatic) {
    for (size_t i = 0; i < ids.size(); ++i) {
        auto info = GetInfo(ids[i]);
        ActionPtr action = info ? info->CurrentAction() : nullptr;
        if (!action || action->IsPreload() || (skipAutomatic && action->IsAuto)) continue;
        if (action->Type == GameFlowType::Cinema) PreloadCinema(action->Value);
        for (const auto& audio : action->Audios) {
            if (!audio) continue;
            switch (audio->Action) {
                case Utilities::AudioAction::PlayBGM:
                case Utilities::AudioAction::CrossBGM:
                case Utilities::AudioAction::VertMixBGM:
                case Utilities::AudioAction::VertMixBGM_New:
                    Vix::VixAudioManager::I()->PreloadAudio(audio->Key);
                    break;
                default:
                    break;
            }
        }
        action->SetIsPreload(true);
    }
}

// ---- replay lists

GameFlowBase::ActionList GameFlowBase::GetPassChapterAction(const Common::FlowData& record) const {
    ActionList list;
    if (!m_setting) return list;
    auto chapter = static_cast<int32_t>(record.Chapter());
    for (const auto& info : m_setting->Infos) {
        if (!info || info->GameFlowId->Id / GameFlowId::OFFSET_CHAPTER >= chapter) continue;
        list.insert(list.end(), info->Actions.begin(), info->Actions.end());
    }
    return list;
}

GameFlowBase::ActionList GameFlowBase::GetCurrentChapterAction(const Common::FlowData& record) const {
    ActionList list;
    if (!m_setting) return list;
    int32_t recordId = record.RecordId->Id;
    for (const auto& info : m_setting->GetGameFlowInfo(record.Chapter()))
        if (info->GameFlowId->Id < recordId)
            list.insert(list.end(), info->Actions.begin(), info->Actions.end());
    for (int32_t passed : record.PassGroups) {
        auto info = Find(passed);
        if (!info) {
            // A record written against another graph: its unknown nodes give nothing to replay.
            Engine::Debug::LogWarning(
                Engine::Format("[GameFlow] Passed node {0} is not in the flow graph; skipped.", passed));
            continue;
        }
        for (const ActionPtr& action : info->Actions) {
            bool held = std::any_of(list.begin(), list.end(), [&](const ActionPtr& a) {
                return a && action && a->Type == action->Type && a->Value == action->Value;
            });
            if (!held) list.push_back(action);
        }
    }
    if (!Contains(record.PassGroups, recordId)) {
        if (auto node = Find(recordId)) {
            auto count =
                std::min<size_t>(static_cast<size_t>(std::max(0, record.Pointer())), node->Actions.size());
            list.insert(list.end(), node->Actions.begin(),
                        node->Actions.begin() + static_cast<std::ptrdiff_t>(count));
        }
    }
    return list;
}

// ---- audio hooks

void GameFlowBase::TryTriggerAudioEvent(const std::shared_ptr<Utilities::AudioEventSenderBase>& sender) {
    if (!sender) return;
    for (size_t i = 0; i < CurrentFlows.size(); ++i) {
        auto info = GetInfo(CurrentFlows[i]);
        if (ActionPtr action = info ? info->CurrentAction() : nullptr)
            action->TriggerAudioEvent(sender->eventName);
    }
}

}  // namespace Tarn::GameFlow
