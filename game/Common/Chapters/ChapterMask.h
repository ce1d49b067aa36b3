/*
 * Defines sets of chapters as bit masks that can be joined, intersected and inverted, and that
 * ChapterHelper::IsMasked tests by chapter number.
 */
#pragma once
// One bit per chapter number (bit n for chapter n).
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Common {

// A named chapter is 1 shifted left by its number: Ch1 | Ch2 is 6, and 6 shifted right by 2 has
// its lowest bit set, so Ch2 is in the set.
enum class ChapterMask : int32_t {
    Unknown = 0,
    Ch1 = 2,
    Ch2 = 4,
};

constexpr ChapterMask operator|(ChapterMask a, ChapterMask b) {
    return static_cast<ChapterMask>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ChapterMask operator&(ChapterMask a, ChapterMask b) {
    return static_cast<ChapterMask>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Also sets the bits that have no named value: ~Ch1 is -3.
constexpr ChapterMask operator~(ChapterMask a) {
    return static_cast<ChapterMask>(~static_cast<int32_t>(a));
}

}  // namespace Tarn::Common

namespace Engine {
template <>
struct EnumInfo<Tarn::Common::ChapterMask> {
    using enum Tarn::Common::ChapterMask;
    static constexpr bool flags = true;
    static constexpr EnumEntry<Tarn::Common::ChapterMask> entries[] = {
        {"Unknown", Unknown},
        {"Ch1", Ch1},
        {"Ch2", Ch2},
    };
};
}  // namespace Engine
