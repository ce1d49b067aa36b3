#pragma once
// Always passes: the entry a list falls back on.
#include "game/Common/Conditions/ConditionalData.h"

namespace Tarn::Common {

class ConditionDefault : public ConditionalData {
public:
    ConditionDefault() : ConditionalData(ConditionType::Default) {}
    bool IsPass(std::string_view value) const override;

    static void Reflect(Engine::TypeBuilder<ConditionDefault>& t);
};

}  // namespace Tarn::Common
