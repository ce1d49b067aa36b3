/*
 * Reads a flow's current state into a single line of text, with a fallback for each part that may
 * be absent.
 */
#include "app/FlowOpening.h"

#include "engine/core/Format.h"

namespace Tarn::App {

std::string DescribeFlowOpening(GameFlow::GameFlowBase& flow) {
    const auto& record = flow.Data();
    // A flow without a record is reported as record 0.
    std::string text = Engine::Format("Flow: record {0}; open", record ? record->RecordId->Id : 0);
    if (flow.CurrentFlows.empty()) text += " nothing";
    for (size_t i = 0; i < flow.CurrentFlows.size(); ++i) {
        const auto& id = flow.CurrentFlows[i];
        auto info = flow.GetInfo(id);
        auto action = info ? info->CurrentAction() : nullptr;
        text += (i ? ", " : " ") + std::to_string(id->Id);
        // A node with no info or no current action is listed by its id alone.
        if (action)
            text +=
                Engine::Format(" {0} {1}{2}", action->Type, action->Value, action->IsAuto ? " (auto)" : "");
    }
    auto next = flow.GetTargetFlow(flow.NextFlows, false, nullptr);
    text += next ? "; next " + std::to_string(next->Id) : "; next nothing";
    return text;
}

}  // namespace Tarn::App
