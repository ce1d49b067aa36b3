/*
 * Numbers the kinds of condition, which a conditional list uses to recognise its default entry and
 * to look an entry up by kind.
 */
#pragma once
// What an entry of a conditional list tests.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Common {

enum class ConditionType : int32_t {
    Default = 0,
    FlowId = 1,
    // The one kind whose test reads the value handed to IsPass; the other kinds ignore it.
    ItemKey = 2,
    PuzzleKey = 3,
    FlagKey = 4,
};

}  // namespace Tarn::Common

namespace Engine {
template <>
struct EnumInfo<Tarn::Common::ConditionType> {
    using enum Tarn::Common::ConditionType;
    static constexpr EnumEntry<Tarn::Common::ConditionType> entries[] = {{"Default", Default},
                                                                         {"FlowId", FlowId},
                                                                         {"ItemKey", ItemKey},
                                                                         {"PuzzleKey", PuzzleKey},
                                                                         {"FlagKey", FlagKey}};
};
}  // namespace Engine
