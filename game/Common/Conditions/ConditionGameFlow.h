#pragma once
// Passes once the running flow's first open node has an id greater than GameFlowId. While the
// flow has no open node (before the first step, after the end) it does not pass.
#include <cstdint>

#include "game/Common/Conditions/ConditionalData.h"

namespace Tarn::Common {

class ConditionGameFlow : public ConditionalData {
public:
    ConditionGameFlow() : ConditionalData(ConditionType::FlowId) {}
    int32_t GameFlowId = 0;
    bool IsPass(std::string_view value) const override;

    static void Reflect(Engine::TypeBuilder<ConditionGameFlow>& t);
};

}  // namespace Tarn::Common
