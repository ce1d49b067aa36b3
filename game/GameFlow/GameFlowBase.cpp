#include "game/GameFlow/GameFlowBase.h"

#include <utility>

namespace Tarn::GameFlow {

GameFlowBase::GameFlowBase(Branchs::Branch branch, std::shared_ptr<GameFlowSetting> setting)
    : FlowBranch(branch), m_setting(std::move(setting)) {}

void GameFlowBase::Init(std::shared_ptr<Common::FlowData> record) {
    m_data = std::move(record);
}

void GameFlowBase::NextFlow(int32_t) {
    if (IsGameOver()) GameOver();
}

void GameFlowBase::GameOver() {
    // By index: a handler may add handlers.
    for (size_t i = 0; i < GameOverEvent.size(); ++i) {
        auto handler = GameOverEvent[i];
        if (handler) handler();
    }
}

std::shared_ptr<GameFlowInfo> GameFlowBase::GetInfo(const std::shared_ptr<GameFlowId>& id) const {
    if (!id || id->IsNull() || !m_setting) return nullptr;
    for (const auto& info : m_setting->Infos)
        if (info && info->GameFlowId->Id == id->Id) return info;
    return nullptr;
}

}  // namespace Tarn::GameFlow
