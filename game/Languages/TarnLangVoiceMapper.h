#pragma once
// The game's voice set for a language: the Voice of its language info.
#include "audio/ILangVoiceMapper.h"

namespace Tarn::Languages {

class TarnLangVoiceMapper : public Vix::ILangVoiceMapper {
public:
    // Throws Vix::AudioConfigurationException when no info has the key.
    Vix::VoiceType GetVoiceType(std::string_view language) const override;
};

}  // namespace Tarn::Languages
