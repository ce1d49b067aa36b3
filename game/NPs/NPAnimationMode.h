#pragma once
// How an animation request reaches a point: a trigger of its transfer animator, or a state of
// its animator handler.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn {

enum class NPAnimationMode : int32_t {
    Unknown = 0,
    SetTrigger = 1,
    StateName = 2,
};

}  // namespace Tarn

namespace Engine {
template <>
struct EnumInfo<Tarn::NPAnimationMode> {
    using enum Tarn::NPAnimationMode;
    static constexpr EnumEntry<Tarn::NPAnimationMode> entries[] = {
        {"Unknown", Unknown}, {"SetTrigger", SetTrigger}, {"StateName", StateName}};
};
}  // namespace Engine
