#pragma once
// An animation request for one interactive point: the trigger or state Value, by Mode.
#include <string>

#include "game/NPs/NPAnimationMode.h"

namespace Tarn {

struct NPAnimationParam {
    std::string Key;
    std::string Value;
    NPAnimationMode Mode = NPAnimationMode::Unknown;
};

}  // namespace Tarn
