#pragma once
// Passes while the flag it names is set.
#include <string>

#include "game/Common/Conditions/ConditionalData.h"

namespace Tarn::Common {

class ConditionFlag : public ConditionalData {
public:
    ConditionFlag() : ConditionalData(ConditionType::FlagKey) {}
    std::string FlagKey;
    bool IsPass(std::string_view value) const override;

    static void Reflect(Engine::TypeBuilder<ConditionFlag>& t);
};

}  // namespace Tarn::Common
