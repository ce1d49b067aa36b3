#pragma once
// Passes for the item key it names (a dropped item); asked by progress alone it passes only
// when its key is empty.
#include <string>

#include "game/Common/Conditions/ConditionalData.h"

namespace Tarn::Common {

class ConditionItem : public ConditionalData {
public:
    ConditionItem() : ConditionalData(ConditionType::ItemKey) {}
    std::string ItemKey;
    bool IsPass(std::string_view value) const override;

    static void Reflect(Engine::TypeBuilder<ConditionItem>& t);
};

}  // namespace Tarn::Common
