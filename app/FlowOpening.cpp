#include "app/FlowOpening.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/GameFlow/Main.h"

namespace Tarn::App {

std::string DescribeFlowOpening(GameFlow::GameFlowBase& flow) {
    const auto& record = flow.Data();
    std::string text = Engine::Format("Flow: record {0}; open", record ? record->RecordId->Id : 0);
    if (flow.CurrentFlows.empty()) text += " nothing";
    for (size_t i = 0; i < flow.CurrentFlows.size(); ++i) {
        const auto& id = flow.CurrentFlows[i];
        auto info = flow.GetInfo(id);
        auto action = info ? info->CurrentAction() : nullptr;
        text += (i ? ", " : " ") + std::to_string(id->Id);
        if (action)
            text +=
                Engine::Format(" {0} {1}{2}", action->Type, action->Value, action->IsAuto ? " (auto)" : "");
    }
    auto next = flow.GetTargetFlow(flow.NextFlows, false, nullptr);
    text += next ? "; next " + std::to_string(next->Id) : "; next nothing";
    return text;
}

bool PrintFlowOpening() {
    Main* main = Main::I();
    GameFlowController* controller = main ? main->Controller() : nullptr;
    if (!controller || !controller->GameFlow()) {
        Engine::Debug::LogError("tarn: no flow engine to open.");
        return false;
    }
    GameFlow::GameFlowManager& flows = controller->FlowManager();
    auto record = Common::DeviceCacher::GetBranchData(flows.Current()->FlowBranch)->FlowData;
    flows.Init(flows.Current()->FlowBranch, record);
    std::printf("%s\n", DescribeFlowOpening(*controller->GameFlow()).c_str());
    return true;
}

}  // namespace Tarn::App
