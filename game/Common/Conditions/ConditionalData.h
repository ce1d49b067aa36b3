#pragma once
// One entry of a conditional list: a condition on the game's progress. Each kind of condition is
// its own type, and a list holds each entry with its own kind ({"$type": "SoundConditionFlag",
// "FlagKey": ..., "SoundKey": ...}); the cursor and sound forms add the payload.
#include <string_view>

#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Conditions/ConditionType.h"

namespace Tarn::Common {

class ConditionalData {
public:
    virtual ~ConditionalData() = default;

    // Set by each kind; content names the kind, not the number.
    ConditionType Type = ConditionType::Default;

    // value: a dropped item's key for item entries; the empty string when asked by progress alone.
    virtual bool IsPass(std::string_view value) const = 0;

    static void Reflect(Engine::TypeBuilder<ConditionalData>& t);

protected:
    explicit ConditionalData(ConditionType type) : Type(type) {}
};

}  // namespace Tarn::Common
