#pragma once
// What a talk step is: a spoken line (two speakers, played alike) or a choice of answers.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn {

enum class TalkType : int32_t {
    Unknown = 0,
    NatChat = 1,
    DeiChat = 2,
    Choice = 3,
};

}  // namespace Tarn

namespace Engine {
template <>
struct EnumInfo<Tarn::TalkType> {
    using enum Tarn::TalkType;
    static constexpr EnumEntry<Tarn::TalkType> entries[] = {
        {"Unknown", Unknown}, {"NatChat", NatChat}, {"DeiChat", DeiChat}, {"Choice", Choice}};
};
}  // namespace Engine
