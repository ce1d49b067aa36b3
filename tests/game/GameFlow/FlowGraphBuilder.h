#pragma once
// Small flow graphs written in code for the engine tests.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/Common/GameEvent/ResultEvent.h"
#include "game/GameFlow/GameFlowSetting.h"

namespace FlowTest {

struct ActionSpec {
    Tarn::GameFlow::GameFlowType type;
    std::string value;
    bool isAuto = false;
    bool isNecessary = true;
    std::vector<Tarn::Common::ResultEvent> results = {};
};

struct NodeSpec {
    int32_t id;
    std::vector<ActionSpec> actions;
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

inline std::shared_ptr<Tarn::GameFlow::GameFlowAction> MakeAction(const ActionSpec& spec) {
    auto action = std::make_shared<Tarn::GameFlow::GameFlowAction>();
    action->Type = spec.type;
    action->Value = spec.value;
    action->IsAuto = spec.isAuto;
    action->IsNecessary = spec.isNecessary;
    action->Results = spec.results;
    return action;
}

inline std::shared_ptr<Tarn::GameFlow::GameFlowSetting> Graph(const std::vector<NodeSpec>& nodes) {
    auto setting = std::make_shared<Tarn::GameFlow::GameFlowSetting>();
    for (const NodeSpec& spec : nodes) {
        auto node = std::make_shared<Tarn::GameFlow::GameFlowInfo>(
            std::make_shared<Tarn::GameFlow::GameFlowId>(spec.id));
        node->UnlockIds = spec.unlock;
        node->RelockIds = spec.relock;
        node->IsRecord = spec.isRecord;
        for (const ActionSpec& a : spec.actions) node->Actions.push_back(MakeAction(a));
        setting->Infos.push_back(node);
    }
    return setting;
}

}  // namespace FlowTest
