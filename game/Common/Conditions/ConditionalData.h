#pragma once
// One entry of a conditional list: a condition on the game's progress and its payload (a click
// sound or a cursor). The entry keeps every kind's field and reads the one its Type names, so the
// settings rows stay plain objects.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Conditions/ConditionType.h"
#include "game/UI/Cursor/CursorTarget.h"

namespace Tarn::Common {

struct ConditionalData {
    ConditionType Type = ConditionType::Default;
    // FlowId: passes once the first open flow node's id is greater than this.
    int32_t GameFlowId = 0;
    std::string ItemKey;
    std::string PuzzleKey;
    std::string FlagKey;
    // The payloads: a sound list reads SoundKey, a cursor list CursorTarget.
    std::string SoundKey;
    UI::CursorTarget CursorTarget = UI::CursorTarget::Unknown;

    bool IsPass(std::string_view value) const;

    static void Reflect(Engine::TypeBuilder<ConditionalData>& t);
};

}  // namespace Tarn::Common
