#pragma once
// The ten chapters; a flow node id's chapter is this value, and the chapter after Ch10 is Max,
// which has no nodes.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Common {

enum class Chapter : int32_t {
    Unknown = 0,
    Ch1 = 1,
    Ch2 = 2,
    Ch3 = 3,
    Ch4 = 4,
    Ch5 = 5,
    Ch6 = 6,
    Ch7 = 7,
    Ch8 = 8,
    Ch9 = 9,
    Ch10 = 10,
    Max = 11,
};

}  // namespace Tarn::Common

namespace Engine {
template <>
struct EnumInfo<Tarn::Common::Chapter> {
    using enum Tarn::Common::Chapter;
    static constexpr EnumEntry<Tarn::Common::Chapter> entries[] = {
        {"Unknown", Unknown}, {"Ch1", Ch1}, {"Ch2", Ch2}, {"Ch3", Ch3}, {"Ch4", Ch4},   {"Ch5", Ch5},
        {"Ch6", Ch6},         {"Ch7", Ch7}, {"Ch8", Ch8}, {"Ch9", Ch9}, {"Ch10", Ch10}, {"Max", Max},
    };
};
}  // namespace Engine
