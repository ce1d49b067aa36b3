#pragma once
// Maps a language key to the voice group the audio setting holds for it.
#include <string>
#include <string_view>

namespace Vix {

class ILangVoiceMapper {
public:
    virtual ~ILangVoiceMapper() = default;
    virtual std::string GetVoiceType(std::string_view language) const = 0;
};

}  // namespace Vix
