#pragma once
// The game's voice set for a language: Japanese and Chinese texts have their own voices, every
// other language is spoken in English.
#include "audio/ILangVoiceMapper.h"

namespace Tarn::Languages {

class TarnLangVoiceMapper : public Vix::ILangVoiceMapper {
public:
    Vix::VoiceType GetVoiceType(std::string_view language) const override;
};

}  // namespace Tarn::Languages
