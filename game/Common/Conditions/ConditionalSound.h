#pragma once
// The click sound of an interactive point, chosen by progress.
#include <string>
#include <string_view>

#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Conditions/ConditionalBase.h"

namespace Tarn::Common {

class ConditionalSound : public ConditionalBase {
public:
    std::string GetClickSound() const;
    // The sound of the first entry of type when it passes for value (a dropped item's sound).
    std::string GetClickSound(ConditionType type, std::string_view value) const;

    static void Reflect(Engine::TypeBuilder<ConditionalSound>& t);
};

}  // namespace Tarn::Common
