#pragma once
// Maps a language key to the voice set spoken in it.
#include <string_view>

#include "audio/VoiceType.h"

namespace Vix {

class ILangVoiceMapper {
public:
    virtual ~ILangVoiceMapper() = default;
    virtual VoiceType GetVoiceType(std::string_view language) const = 0;
};

}  // namespace Vix
