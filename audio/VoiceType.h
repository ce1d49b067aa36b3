#pragma once
// The voice sets the audio setting holds, stored by number.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Vix {

enum class VoiceType : int32_t { EN = 0, JP = 1, ZH = 2 };

}  // namespace Vix

namespace Engine {
template <>
struct EnumInfo<Vix::VoiceType> {
    using enum Vix::VoiceType;
    static constexpr EnumEntry<Vix::VoiceType> entries[] = {{"EN", EN}, {"JP", JP}, {"ZH", ZH}};
};
}  // namespace Engine
