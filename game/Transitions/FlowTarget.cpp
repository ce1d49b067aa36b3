/*
 * Matches one side of a flow override against an action, and lists the values such a side can name
 * from the branch's flow setting.
 */
#include "game/Transitions/FlowTarget.h"

#include "game/GameFlow/GameFlowAction.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn {

bool FlowTarget::CompareToFlowAction(const GameFlow::GameFlowAction& action) const {
    return Type == action.Type && Target == action.Value;
}

std::vector<std::string> FlowTarget::allFlowTargets() const {
    std::vector<std::string> values;
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (branch && branch->GameFlow) {
        // Values come out in setting order, and a value used by two actions of this type appears
        // twice.
        for (const auto& info : branch->GameFlow->Infos) {
            if (!info) continue;
            for (const auto& action : info->Actions)
                if (action && action->Type == Type) values.push_back(action->Value);
        }
    }
    // Covers a missing branch, a missing flow setting and no matching action alike, so the result
    // is never empty.
    if (values.empty()) values.emplace_back("No Action");
    return values;
}

}  // namespace Tarn
