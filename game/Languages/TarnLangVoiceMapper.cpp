#include "game/Languages/TarnLangVoiceMapper.h"

namespace Tarn::Languages {

std::string TarnLangVoiceMapper::GetVoiceType(std::string_view language) const {
    if (language.starts_with("ja")) return "ja";
    if (language.starts_with("zh")) return "zh";
    return "en";
}

}  // namespace Tarn::Languages
