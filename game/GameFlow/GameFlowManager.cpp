/*
 * Keeps one flow engine per branch and passes calls either to the branch the caller names or to
 * the one in Mode. Add has to come before Init and RegisterEvent for a branch, since both go
 * through FlowOf, which throws when there is no engine. Calls that go by Mode do nothing or return
 * null in that case. Init also switches Mode, and the lock is stored here as well as in the
 * engines so that one added later takes it over.
 */
#include "game/GameFlow/GameFlowManager.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "game/Settings/SettingManager.h"
#include "game/Transitions/TransitionSetting.h"

namespace Tarn::GameFlow {

void GameFlowManager::Add(Branchs::Branch branch, std::shared_ptr<GameFlowSetting> setting) {
    // Replacing an engine destroys the old one together with the handlers added to it, so
    // RegisterEvent has to be called again after a second Add for the same branch.
    m_flows[branch] = std::make_unique<GameFlowBase>(branch, std::move(setting));
    m_flows[branch]->IsLocked = m_isLock;
}

void GameFlowManager::SetLock(bool locked) {
    m_isLock = locked;
    for (auto& [branch, flow] : m_flows)
        if (flow) flow->IsLocked = locked;
}

GameFlowBase& GameFlowManager::FlowOf(Branchs::Branch branch) const {
    auto it = m_flows.find(branch);
    if (it == m_flows.end() || !it->second)
        throw Engine::ArgumentException(Engine::Format("No game flow for the branch {0}.", branch));
    return *it->second;
}

void GameFlowManager::Init(Branchs::Branch branch, std::shared_ptr<Common::FlowData> record) {
    Mode = branch;
    FlowOf(branch).Init(std::move(record));
}

void GameFlowManager::RegisterEvent(Branchs::Branch branch,
                                    GameFlowBase::ChangeChapterHandler onChangeChapter,
                                    GameFlowBase::EnterFlowHandler onEnterFlow,
                                    GameFlowBase::GameOverHandler onGameOver,
                                    GameFlowBase::SaveDataHandler onSaveData) {
    GameFlowBase& flow = FlowOf(branch);
    flow.ChangeChapterEvent.Add(std::move(onChangeChapter));
    flow.EnterFlowEvent.Add(std::move(onEnterFlow));
    flow.GameOverEvent.Add(std::move(onGameOver));
    flow.SaveDataEvent.Add(std::move(onSaveData));
}

void GameFlowManager::NextFlow(int32_t targetId) {
    if (GameFlowBase* flow = Current()) flow->NextFlow(targetId);
}

GameFlowBase* GameFlowManager::Current() const {
    auto it = m_flows.find(Mode);
    return it == m_flows.end() ? nullptr : it->second.get();
}

std::shared_ptr<GameFlowAction> GameFlowManager::CurrentStepAction() const {
    GameFlowBase* flow = Current();
    if (!flow) return nullptr;
    // The step id only selects the node; the action comes from the node's own pointer, so a node
    // whose pointer is past its last action gives null.
    auto info = flow->GetInfo(flow->CurrentStepId);
    return info ? info->CurrentAction() : nullptr;
}

std::shared_ptr<GameFlowAction> GameFlowManager::NextStepAction() const {
    GameFlowBase* flow = Current();
    if (!flow) return nullptr;
    auto info = flow->GetInfo(flow->NextStepId);
    return info ? info->CurrentAction() : nullptr;
}

std::string GameFlowManager::DefaultTransition() const {
    Branchs::BranchInfo* branch = Settings::SettingManager::I()->Branch();
    // No branch, no transition table and a table without rows all lead to the same empty string.
    if (!branch || !branch->Transition) return {};
    auto rows = branch->Transition->Infos();
    return rows.empty() ? std::string() : rows.front()->Key();
}

}  // namespace Tarn::GameFlow
