#pragma once
// The flow engine of one branch: the graph, the record it advances, the open nodes of the
// current step and the nodes that open next, and the four events the main controller hears.
// Minimal for now: Init takes the record and NextFlow reports the end of the game when nothing
// is open; the flow engine work adds the chapter loading, the walk and the matching of messages.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/Branchs/Branch.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"
#include "game/GameFlow/GameFlowAction.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/GameFlowSetting.h"

namespace Tarn::GameFlow {

class GameFlowBase {
public:
    using ChangeChapterHandler = std::function<void(Common::Chapter current, Common::Chapter next,
                                                    std::function<void()> continuation)>;
    using EnterFlowHandler =
        std::function<void(const std::shared_ptr<GameFlowId>&, const std::shared_ptr<GameFlowAction>&)>;
    using GameOverHandler = std::function<void()>;
    using SaveDataHandler = std::function<void(const std::shared_ptr<Common::FlowData>&, bool isRecord)>;

    GameFlowBase(Branchs::Branch branch, std::shared_ptr<GameFlowSetting> setting);
    virtual ~GameFlowBase() = default;
    GameFlowBase(const GameFlowBase&) = delete;
    GameFlowBase& operator=(const GameFlowBase&) = delete;

    Branchs::Branch FlowBranch;

    // Handlers are called in the order added; none at the start.
    std::vector<ChangeChapterHandler> ChangeChapterEvent;
    std::vector<EnterFlowHandler> EnterFlowEvent;
    std::vector<GameOverHandler> GameOverEvent;
    std::vector<SaveDataHandler> SaveDataEvent;

    std::vector<std::shared_ptr<GameFlowId>> CurrentFlows;
    std::vector<std::shared_ptr<GameFlowId>> NextFlows;
    std::shared_ptr<GameFlowId> CurrentStepId;
    std::shared_ptr<GameFlowId> NextStepId;

    const std::shared_ptr<GameFlowSetting>& Setting() const { return m_setting; }
    const std::shared_ptr<Common::FlowData>& Data() const { return m_data; }
    bool IsGameOver() const { return CurrentFlows.empty() && NextFlows.empty(); }

    void Init(std::shared_ptr<Common::FlowData> record);
    void NextFlow(int32_t targetId);
    // The first node of the id in the graph; null for none or an id without a node.
    std::shared_ptr<GameFlowInfo> GetInfo(const std::shared_ptr<GameFlowId>& id) const;
    void GameOver();

private:
    std::shared_ptr<GameFlowSetting> m_setting;
    std::shared_ptr<Common::FlowData> m_data;
};

}  // namespace Tarn::GameFlow
