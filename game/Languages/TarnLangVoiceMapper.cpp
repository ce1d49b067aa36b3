/*
 * Turns a language key into a voice set through the language manager's infos; an unknown key ends
 * in an exception naming it, not in a default voice.
 */
#include "game/Languages/TarnLangVoiceMapper.h"

#include <string>

#include "audio/VixAudioDataHandler.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn::Languages {

Vix::VoiceType TarnLangVoiceMapper::GetVoiceType(std::string_view language) const {
    const LanguageInfo* info = LanguageManager::I()->GetLanguageInfo(language);
    if (!info) throw Vix::AudioConfigurationException("Can find language info of " + std::string(language));
    return info->Voice;
}

}  // namespace Tarn::Languages
