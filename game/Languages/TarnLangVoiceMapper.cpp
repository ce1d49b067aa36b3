#include "game/Languages/TarnLangVoiceMapper.h"

namespace Tarn::Languages {

Vix::VoiceType TarnLangVoiceMapper::GetVoiceType(std::string_view language) const {
    if (language.starts_with("ja")) return Vix::VoiceType::JP;
    if (language.starts_with("zh")) return Vix::VoiceType::ZH;
    return Vix::VoiceType::EN;
}

}  // namespace Tarn::Languages
