/*
 * Reads and changes the voice language through the shared language manager, keeping no copy of the
 * key here.
 */
#include "game/UI/Setting/VoiceLanguageUIHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn::UI {

std::string VoiceLanguageUIHandler::GetLanguageKey() const {
    return Languages::LanguageManager::I()->VoiceLanguage();
}

void VoiceLanguageUIHandler::ChangeLanguage(const std::string& languageKey) {
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    // Picking the current language again stops here, so it neither logs nor triggers a change.
    if (languageKey == languages->VoiceLanguage()) return;
    Engine::Debug::Log(Engine::Format("[Settings] voice language: {0}", languageKey));
    languages->ChangeVoiceLanguage(languageKey);
}

}  // namespace Tarn::UI
