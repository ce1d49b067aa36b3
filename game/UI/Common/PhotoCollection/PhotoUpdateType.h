/*
 * Selects which red-point display a count update is meant for.
 */
#pragma once
#include <cstdint>

namespace Tarn::UI {

enum class PhotoUpdateType : int32_t {
    Unknown = 0,
    EasterEgg_Icon = 1,
    EasterEgg_Tab = 2,
    EasterEgg_PageNumber = 3
};

}  // namespace Tarn::UI
