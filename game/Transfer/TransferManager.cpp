/*
 * Records how far each transfer has got and owns the controllers that play them. Enter marks a key
 * Current and starts a controller; Exit or PassTransfer marks it After, so a controller that
 * finishes does not by itself pass its transfer.
 */
#include "game/Transfer/TransferManager.h"

#include <algorithm>

#include "game/GameFlow/GameFlowController.h"
#include "game/GameFlow/Main.h"
#include "game/Settings/SettingManager.h"
#include "game/Transfer/TransferController.h"
#include "game/Transfer/TransferSetting.h"

namespace Tarn {

TransferManager::~TransferManager() = default;

void TransferManager::Init() {
    m_states.clear();
}

TransferState TransferManager::GetState(std::string_view key) {
    auto it = m_states.find(key);
    // Asking about an unknown key stores it as Before, so it then shows up in States().
    if (it == m_states.end()) it = m_states.emplace(std::string(key), TransferState::Before).first;
    return it->second;
}

void TransferManager::Enter(const Common::ActionEvent& message) {
    Set(message.Value, TransferState::Current);
    // Session and flag are copied now, so a later SetSession does not redirect this transfer's
    // game over.
    auto controller = std::make_shared<TransferController>([session = m_session, hasSession = m_hasSession] {
        if (!hasSession) {
            if (Main::IsAwakened() && !Main::IsDestroyed())
                if (GameFlowController* flow = Main::I()->Controller()) flow->GameOver();
            return;
        }
        if (std::shared_ptr<ChapterSession> alive = session.lock())
            if (GameFlowController* flow = alive->Controller()) flow->GameOver();
    });
    // Listed before Play, so that a Drop from End during that call finds it.
    m_running.push_back(controller);
    controller->Play(message);
    // Covers a missing row, where End never runs; a second Drop is harmless.
    if (!controller->IsRunning()) Drop(controller.get());
}

void TransferManager::StopAll() {
    // Iterates over a copy, so a Drop during the loop cannot invalidate it.
    std::vector<std::shared_ptr<TransferController>> running = m_running;
    for (const auto& controller : running) controller->Stop();
}

void TransferManager::Set(std::string_view key, TransferState state) {
    auto it = m_states.find(key);
    if (it == m_states.end())
        m_states.emplace(std::string(key), state);
    else
        it->second = state;
}

void TransferManager::Drop(const TransferController* controller) {
    std::erase_if(m_running, [controller](const auto& c) { return c.get() == controller; });
}

const TransferInfo* TransferManager::GetInfo(std::string_view key) const {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->Transfer) return nullptr;
    return branch->Transfer->GetInfo(key);
}

}  // namespace Tarn
