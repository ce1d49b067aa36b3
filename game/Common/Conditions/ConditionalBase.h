#pragma once
// An ordered list of conditional entries of any kind: by progress alone the last passing entry
// wins over the default one; by type and value only the first entry of that type is tested.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Conditions/ConditionalData.h"

namespace Tarn::Common {

class ConditionalBase {
public:
    virtual ~ConditionalBase() = default;

    std::vector<std::shared_ptr<ConditionalData>> Conditions;

    // The first entry of type when it passes for value; null, warned, without any entry or
    // without a default entry.
    const ConditionalData* FindConditionalData(ConditionType type, std::string_view value) const;
    // The last passing non-default entry, else the first default entry, else null.
    const ConditionalData* FindConditionalData() const;

    static void Reflect(Engine::TypeBuilder<ConditionalBase>& t);
};

}  // namespace Tarn::Common
