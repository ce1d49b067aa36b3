/*
 * Formats seconds as text without wrapping minutes into hours: 3725 gives "62:05", 59.9 gives
 * "00:59".
 */
#include "framework/Utilities/StringHelper.h"

#include <cmath>

#include "engine/core/Format.h"

namespace Basalt {

std::string StringHelper::GetMinuteSecondTime(float time) {
    return Engine::Format("{0:00}:{1:00}", std::floor(time / 60.0f), std::floor(std::fmod(time, 60.0f)));
}

}  // namespace Basalt
