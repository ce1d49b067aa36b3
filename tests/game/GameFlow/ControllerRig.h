#pragma once
// A main controller over a flow graph written in code, on the demo pack's tables, with the
// dispatcher listening and every flow message on the bus recorded as "Type State Value".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/NPs/NPManager.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Talk/TalkManager.h"
#include "game/Transfer/TransferManager.h"
#include "tests/game/GameFlow/FlowGraphBuilder.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

namespace FlowTest {

class BusLog {
public:
    BusLog() { Utilities::DomainEvents::Register<&BusLog::OnAction>(this); }
    ~BusLog() { Utilities::DomainEvents::Unregister<&BusLog::OnAction>(this); }
    BusLog(const BusLog&) = delete;
    BusLog& operator=(const BusLog&) = delete;
    const Engine::Lifetime& GetLifetime() const { return m_life; }

    std::vector<std::string> seen;
    bool Saw(const std::string& message) const {
        return std::find(seen.begin(), seen.end(), message) != seen.end();
    }

private:
    void OnAction(const std::shared_ptr<ActionEvent>& m) { seen.push_back(Describe(*m)); }
    Engine::Lifetime m_life;
};

struct ControllerRig {
    Engine::LogCapture log;
    BusLog bus;
    std::unique_ptr<GameFlowController> controller;
    std::shared_ptr<Common::FlowData> record = std::make_shared<Common::FlowData>();

    // The graph becomes the branch's flow graph before the controller makes its engine.
    explicit ControllerRig(const std::vector<NodePlan>& graph) : ControllerRig(Graph(graph)) {}
    explicit ControllerRig(std::shared_ptr<GameFlow::GameFlowSetting> graph) {
        Branchs::BranchInfo* branch = LoadDemo();
        if (branch) branch->GameFlow = std::move(graph);
        Puzzles::PuzzleManager::I()->Init(true);
        TalkManager::I()->Init();
        controller = std::make_unique<GameFlowController>();
        TransferManager::I()->Init();
        NPManager::I()->Init(controller.get());
    }
    ~ControllerRig() {
        if (controller) controller->RemoveEventListener();
    }

    GameFlowBase& flow() { return *controller->GameFlow(); }
    // Starts the flow at the record: the replay (dispatcher listening from here), then the scan.
    void Enter() {
        flow().Init(record);
        controller->m_flowData = record;
        controller->LoadGameData(record, {});
        flow().NextFlow(0);
    }
    void Raise(ActionType type, ActionState state, std::string value, std::string prevNP = "") {
        Utilities::DomainEvents::Raise(
            std::make_shared<ActionEvent>(type, state, std::move(value), std::move(prevNP)));
    }
    bool Open(int32_t id) {
        return std::any_of(flow().CurrentFlows.begin(), flow().CurrentFlows.end(),
                           [id](const auto& x) { return x->Id == id; });
    }
    bool Passed(int32_t id) const {
        return std::find(record->PassGroups.begin(), record->PassGroups.end(), id) !=
               record->PassGroups.end();
    }
};

}  // namespace FlowTest
