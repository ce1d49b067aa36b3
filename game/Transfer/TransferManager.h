#pragma once
// The state of every transfer by key, and the running transfers: each Enter plays its message
// on a new controller, so transfers started while another runs play side by side. A
// controller is dropped once its last step has run.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Utilities/Singleton.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/GameFlow/ChapterSession.h"
#include "game/Transfer/TransferInfo.h"
#include "game/Transfer/TransferState.h"

namespace Tarn {

class GameFlowController;
class TransferController;

class TransferManager : public Basalt::Singleton<TransferManager> {
public:
    ~TransferManager();

    // Forgets every state.
    void Init();
    // The chapter session whose controller's GameOver the Game_Over steps of the transfers
    // entered from now on run. Held weakly: a step of a transfer whose session has ended reaches
    // nobody. Without a session ever given (a transfer played on its own), Main's controller.
    void SetSession(SessionRef session) {
        m_session = std::move(session);
        m_hasSession = true;
    }
    TransferState GetState(std::string_view key);
    bool IsPass(std::string_view key) { return GetState(key) == TransferState::After; }
    void Enter(const Common::ActionEvent& message);
    void Exit(std::string_view key) { Set(key, TransferState::After); }
    void PassTransfer(std::string_view key) { Set(key, TransferState::After); }
    // The row of the branch's transfer table, or null.
    const TransferInfo* GetInfo(std::string_view key) const;

    const std::map<std::string, TransferState, std::less<>>& States() const { return m_states; }
    size_t RunningCount() const { return m_running.size(); }
    // Stops every running transfer (their sessions ended); the states stay.
    void StopAll();

private:
    friend class Basalt::Singleton<TransferManager>;
    friend class TransferController;
    TransferManager() = default;
    void Set(std::string_view key, TransferState state);
    void Drop(const TransferController* controller);

    SessionRef m_session;
    bool m_hasSession = false;
    std::map<std::string, TransferState, std::less<>> m_states;
    std::vector<std::shared_ptr<TransferController>> m_running;
};

}  // namespace Tarn
