#pragma once
// Chapter masks.
#include <cstdint>

#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Chapters/ChapterMask.h"

namespace Tarn::Common::ChapterHelper {

// Bit number `chapter` (taken modulo 32) of the mask.
constexpr bool IsMasked(ChapterMask mask, Chapter chapter) {
    auto bits = static_cast<uint32_t>(mask);
    auto bit = static_cast<uint32_t>(static_cast<int32_t>(chapter)) & 31u;
    return ((bits >> bit) & 1u) != 0;
}

}  // namespace Tarn::Common::ChapterHelper
