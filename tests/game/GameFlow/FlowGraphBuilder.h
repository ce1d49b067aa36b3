#pragma once
// Small flow graphs written in code for the engine tests.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/Common/GameEvent/ResultEvent.h"
#include "game/GameFlow/GameFlowSetting.h"

namespace FlowTest {

struct ActionPlan {
    Tarn::GameFlow::GameFlowType type;
    std::string value;
    bool isAuto = false;
    bool isNecessary = true;
    std::vector<Tarn::Common::ResultEvent> results = {};
};

struct NodePlan {
    int32_t id;
    std::vector<ActionPlan> actions;
    std::vector<int32_t> unlock = {};
    std::vector<int32_t> relock = {};
    bool isRecord = true;
};

inline Tarn::Common::ResultEvent Result(Tarn::Common::ActionType type, Tarn::Common::ActionState state,
                                        std::string value) {
    Tarn::Common::ResultEvent result;
    result.Action = std::make_shared<Tarn::Common::ActionEvent>(type, state, std::move(value));
    return result;
}

inline std::shared_ptr<Tarn::GameFlow::GameFlowAction> MakeAction(const ActionPlan& plan) {
    auto action = std::make_shared<Tarn::GameFlow::GameFlowAction>();
    action->Type = plan.type;
    action->Value = plan.value;
    action->IsAuto = plan.isAuto;
    action->IsNecessary = plan.isNecessary;
    action->Results = plan.results;
    return action;
}

inline std::shared_ptr<Tarn::GameFlow::GameFlowSetting> Graph(const std::vector<NodePlan>& nodes) {
    auto setting = std::make_shared<Tarn::GameFlow::GameFlowSetting>();
    for (const NodePlan& plan : nodes) {
        auto node = std::make_shared<Tarn::GameFlow::GameFlowInfo>(
            std::make_shared<Tarn::GameFlow::GameFlowId>(plan.id));
        node->UnlockIds = plan.unlock;
        node->RelockIds = plan.relock;
        node->IsRecord = plan.isRecord;
        for (const ActionPlan& a : plan.actions) node->Actions.push_back(MakeAction(a));
        setting->Infos.push_back(node);
    }
    return setting;
}

}  // namespace FlowTest
